<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>rm::ui::HexaGraph</name>
    <message>
        <source>能力チャート</source>
        <translation>Ability chart</translation>
    </message>
    <message>
        <source>スタミナ %1、パワー %2、技術 %3、敏捷 %4、ショット %5、ボレー %6</source>
        <translation>Stamina %1, power %2, technique %3, agility %4, shot %5, volley %6</translation>
    </message>
</context>
<context>
    <name>rm::ui::HomeWin</name>
    <message>
        <source>日付/天気/資金</source>
        <translation>Date/Weather/Funds</translation>
    </message>
    <message>
        <source>時計：%1 %2時</source>
        <translation>Clock: %1, %2 o&apos;clock</translation>
    </message>
</context>
<context>
    <name>rm::ui::MainGameWIn</name>
    <message>
        <source>ファイル(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>このチームを消す(&amp;E)</source>
        <translation>&amp;Erase this team</translation>
    </message>
    <message>
        <source>セーブして終了する(&amp;Q)</source>
        <translation>Save and &amp;quit</translation>
    </message>
    <message>
        <source>設定(&amp;S)</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>ゲーム(&amp;G)</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>翌週(&amp;N)</source>
        <translation>&amp;Next week</translation>
    </message>
    <message>
        <source>選手(&amp;P)</source>
        <translation>&amp;Players</translation>
    </message>
    <message>
        <source>選手選択(&amp;G)</source>
        <translation>Player &amp;grid</translation>
    </message>
    <message>
        <source>選手詳細(&amp;D)</source>
        <translation>Player &amp;details</translation>
    </message>
    <message>
        <source>選手一覧(&amp;L)</source>
        <translation>Player &amp;list</translation>
    </message>
    <message>
        <source>試合申込み(&amp;M)</source>
        <translation>&amp;Match entries</translation>
    </message>
    <message>
        <source>練習設定(&amp;R)</source>
        <translation>P&amp;ractice settings</translation>
    </message>
    <message>
        <source>アイテム一覧(&amp;I)</source>
        <translation>&amp;Items</translation>
    </message>
    <message>
        <source>土地(&amp;L)</source>
        <translation>&amp;Land</translation>
    </message>
    <message>
        <source>土地詳細(&amp;D)</source>
        <translation>Land &amp;details</translation>
    </message>
    <message>
        <source>土地管理(&amp;M)</source>
        <translation>Land &amp;management</translation>
    </message>
    <message>
        <source>土地一覧(&amp;O)</source>
        <translation>Land &amp;overview</translation>
    </message>
    <message>
        <source>テナント(&amp;T)</source>
        <translation>&amp;Tenants</translation>
    </message>
    <message>
        <source>その他(&amp;O)</source>
        <translation>&amp;Other</translation>
    </message>
    <message>
        <source>事務(&amp;O)</source>
        <translation>&amp;Office</translation>
    </message>
    <message>
        <source>練習報告(&amp;R)</source>
        <translation>Practice &amp;report</translation>
    </message>
    <message>
        <source>日付・資金(&amp;D)</source>
        <translation>&amp;Date and funds</translation>
    </message>
    <message>
        <source>試合成績(&amp;M)</source>
        <translation>&amp;Match results</translation>
    </message>
    <message>
        <source>年度成績(&amp;S)</source>
        <translation>&amp;Season history</translation>
    </message>
    <message>
        <source>予定(&amp;P)</source>
        <translation>This week&apos;s &amp;plan</translation>
    </message>
    <message>
        <source>情報(&amp;I)</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>バージョン(&amp;A)</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>ＨＰ(&amp;P)</source>
        <translation>Home &amp;page</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>rm::ui::MeSForm</name>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>rm::ui::MesQWin</name>
    <message>
        <source>はい</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>いいえ</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>rm::ui::SetWIn</name>
    <message>
        <source>試合進行速度設定</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>音を出す</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>音量</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>言語</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>メッセージを閉じるまで表示する</source>
        <translation>Keep messages until closed</translation>
    </message>
    <message>
        <source>試合進行速度</source>
        <translation>Match speed</translation>
    </message>
</context>
<context>
    <name>rm::ui::ThisWeekWin</name>
    <message>
        <source>今週の予定</source>
        <translation>This week</translation>
    </message>
    <message>
        <source>予定</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>行事</source>
        <translation>Event</translation>
    </message>
</context>
<context>
    <name>rm::ui::ToolbarStrip</name>
    <message>
        <source>ツールバー</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>今は使えません</source>
        <translation>Not available now</translation>
    </message>
</context>
<context>
    <name>rm::ui::Versions</name>
    <message>
        <source>ゲームについて</source>
        <translation>About the game</translation>
    </message>
    <message>
        <source>～Ver.%1～</source>
        <translation>~ Ver.%1 ~</translation>
    </message>
    <message>
        <source>企画・プログラム・絵
Rallymoor 制作チーム</source>
        <translation>Design, program and art
the Rallymoor team</translation>
    </message>
    <message>
        <source>セーブデータの場所
%1</source>
        <translation>Where the saves are kept:
%1</translation>
    </message>
    <message>
        <source>ホームページ&#x3000;クリック↓</source>
        <translation>Home page: click ↓</translation>
    </message>
    <message>
        <source>遊び方（ヘルプ）のページ</source>
        <translation>How to play (the help page)</translation>
    </message>
    <message>
        <source>繋がらないときは&#x3000;↓</source>
        <translation>If it does not open ↓</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>ui</name>
    <message>
        <source>スタミナ</source>
        <translation>Stamina</translation>
    </message>
    <message>
        <source>パワー</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>技術</source>
        <translation>Technique</translation>
    </message>
    <message>
        <source>敏捷</source>
        <translation>Agility</translation>
    </message>
    <message>
        <source>ショット</source>
        <translation>Shot</translation>
    </message>
    <message>
        <source>ボレー</source>
        <translation>Volley</translation>
    </message>
    <message>
        <source>サーブ</source>
        <translation>Serve</translation>
    </message>
    <message>
        <source>ストローク</source>
        <translation>Stroke</translation>
    </message>
    <message>
        <source>粘り</source>
        <translation>Grit</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
天気 %2  %3</source>
        <translation>%1
%2  %3</translation>
    </message>
    <message>
        <source>資金 %1</source>
        <translation>Funds %1</translation>
    </message>
    <message>
        <source>チーム名 %1&#x3000;監督名 %2&#x3000;%3&#x3000;資金 %4</source>
        <translation>Team %1 · Manager %2 · %3 · Funds %4</translation>
    </message>
    <message>
        <source>練習</source>
        <translation>Practice</translation>
    </message>
    <message>
        <source>翌週</source>
        <comment>toolbar face, 70 pixels wide</comment>
        <translation>Next</translation>
    </message>
    <message>
        <source>練習</source>
        <comment>toolbar face, 70 pixels wide</comment>
        <translation>Practice</translation>
    </message>
    <message>
        <source>試合</source>
        <comment>toolbar face, 70 pixels wide</comment>
        <translation>Match</translation>
    </message>
    <message>
        <source>道具</source>
        <comment>toolbar face, 70 pixels wide</comment>
        <translation>Items</translation>
    </message>
    <message>
        <source>設定</source>
        <comment>toolbar face, 70 pixels wide</comment>
        <translation>Settings</translation>
    </message>
    <message>
        <source>事務</source>
        <comment>toolbar face, 70 pixels wide</comment>
        <translation>Office</translation>
    </message>
    <message>
        <source>選手</source>
        <comment>toolbar face, 70 pixels wide</comment>
        <translation>Players</translation>
    </message>
    <message>
        <source>土地</source>
        <comment>toolbar face, 70 pixels wide</comment>
        <translation>Land</translation>
    </message>
    <message>
        <source>ブラウザを開けませんでした。<byte value="xd"/>
次のアドレスをブラウザで開いてください。<byte value="xd"/>
%1</source>
        <translation>The browser could not be opened.
Please open this address in a browser:
%1</translation>
    </message>
    <message>
        <source>ヘルプのページが見つかりません。<byte value="xd"/>
%1</source>
        <translation>The help page cannot be found.
%1</translation>
    </message>
    <message>
        <source>この言語の翻訳が見つかりません。<byte value="xd"/>
言語は元のままです。</source>
        <translation>The translation for this language cannot be found.
The language stays as it was.</translation>
    </message>
    <message>
        <source>コーチの能力</source>
        <translation>Coach&apos;s ability</translation>
    </message>
    <message>
        <source>ショット/ボレー</source>
        <translation>Shot &amp; volley</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: grade %2</translation>
    </message>
    <message>
        <source>スタミナ</source>
        <comment>short</comment>
        <translation>Stam.</translation>
    </message>
    <message>
        <source>パワー</source>
        <comment>short</comment>
        <translation>Power</translation>
    </message>
    <message>
        <source>技術</source>
        <comment>short</comment>
        <translation>Tech.</translation>
    </message>
    <message>
        <source>敏捷</source>
        <comment>short</comment>
        <translation>Agil.</translation>
    </message>
    <message>
        <source>ショット</source>
        <comment>short</comment>
        <translation>Shot</translation>
    </message>
    <message>
        <source>ボレー</source>
        <comment>short</comment>
        <translation>Volley</translation>
    </message>
</context>
</TS>
