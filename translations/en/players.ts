<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>players</name>
    <message>
        <source>報告はありません</source>
        <translation>Nothing to report</translation>
    </message>
    <message>
        <source>ポイント&#x3000;%1P</source>
        <translation>Points %1P</translation>
    </message>
    <message>
        <source>選手がいません</source>
        <translation>No player here</translation>
    </message>
    <message>
        <source>この能力は上げられません</source>
        <translation>This ability cannot be raised</translation>
    </message>
    <message>
        <source>ポイントが足りません</source>
        <translation>Not enough points</translation>
    </message>
    <message>
        <source>%1さんと契約します。<byte value="xd"/>
よろしいですか？</source>
        <translation>Hire %1 as coach.
Are you sure?</translation>
    </message>
    <message>
        <source>%1(%2)&#x3000;</source>
        <translation>%1 (%2)   </translation>
    </message>
    <message>
        <source>%1&#x3000;</source>
        <translation>%1   </translation>
    </message>
    <message>
        <source>No.%1&#x3000;%2</source>
        <translation>No.%1  %2</translation>
    </message>
    <message>
        <source>状態&#x3000;ケガ</source>
        <translation>Injured</translation>
    </message>
    <message>
        <source>状態&#x3000;健康</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>状態&#x3000;普通</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>%1歳</source>
        <translation>Age %1</translation>
    </message>
    <message>
        <source>年齢 %1歳</source>
        <translation>Age %1</translation>
    </message>
    <message>
        <source>年俸 %1</source>
        <translation>Salary %1</translation>
    </message>
    <message>
        <source>練習させる</source>
        <translation>Train</translation>
    </message>
    <message>
        <source>休ませる</source>
        <translation>Rest</translation>
    </message>
    <message>
        <source>%1P</source>
        <translation>%1P</translation>
    </message>
    <message>
        <source>全選手合計年俸は%1です。</source>
        <translation>Total salary of all players: %1</translation>
    </message>
    <message>
        <source>選手が5人以下です</source>
        <translation>The team has five players or fewer</translation>
    </message>
    <message>
        <source>選手を選んでください</source>
        <translation>Choose a player</translation>
    </message>
    <message>
        <source>%1さんを<byte value="xd"/>
解雇しますか？</source>
        <translation>Dismiss
%1?</translation>
    </message>
    <message>
        <source>解雇の確認</source>
        <translation>Confirm dismissal</translation>
    </message>
    <message>
        <source>%1さんの<byte value="xd"/>
ポジションを変更しますか？</source>
        <translation>Change %1&apos;s
position?</translation>
    </message>
    <message>
        <source>基本練習</source>
        <translation>Basic</translation>
    </message>
    <message>
        <source>スタミナ練習</source>
        <translation>Stamina</translation>
    </message>
    <message>
        <source>パワー練習</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>技術練習</source>
        <translation>Technique</translation>
    </message>
    <message>
        <source>敏捷練習</source>
        <translation>Agility</translation>
    </message>
    <message>
        <source>ショット・ボレー練習</source>
        <translation>Shot &amp; volley</translation>
    </message>
    <message>
        <source>発展練習</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>全員基本</source>
        <translation>Basic</translation>
    </message>
    <message>
        <source>全員スタ</source>
        <translation>Stamina</translation>
    </message>
    <message>
        <source>全員パワ</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>全員技術</source>
        <translation>Technique</translation>
    </message>
    <message>
        <source>全員敏捷</source>
        <translation>Agility</translation>
    </message>
    <message>
        <source>全員シ・ボ</source>
        <translation>Shot &amp; volley</translation>
    </message>
    <message>
        <source>全員発展</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>%1番手</source>
        <translation>No. %1</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>None</translation>
    </message>
    <message>
        <source>コーチを決めてください</source>
        <translation>Please choose a coach</translation>
    </message>
    <message>
        <source>コーチ不在</source>
        <translation>No coach</translation>
    </message>
    <message>
        <source>弱い</source>
        <translation>Weak</translation>
    </message>
    <message>
        <source>普通</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>強い</source>
        <translation>Strong</translation>
    </message>
    <message>
        <source>最強</source>
        <translation>Strongest</translation>
    </message>
    <message>
        <source>指定しない</source>
        <translation>Any age</translation>
    </message>
    <message>
        <source>10代</source>
        <translation>Teens</translation>
    </message>
    <message>
        <source>20代前半</source>
        <translation>Early 20s</translation>
    </message>
    <message>
        <source>20代後半</source>
        <translation>Late 20s</translation>
    </message>
    <message>
        <source>契約する選手を選択してください。</source>
        <translation>Choose the players to sign.</translation>
    </message>
    <message>
        <source>選手が20人を超えています。誰か解雇してください。</source>
        <translation>More than 20 players. Please dismiss someone.</translation>
    </message>
    <message>
        <source>ランクと年齢を選んでください</source>
        <translation>Choose a rank and an age</translation>
    </message>
    <message>
        <source>最強はLv.5から依頼できます</source>
        <translation>Strongest is offered from Lv.5</translation>
    </message>
    <message>
        <source>スカウトに依頼しますか？<byte value="xd"/>
費用は%1です。</source>
        <translation>Send the scouts out?
The fee is %1.</translation>
    </message>
    <message>
        <source>依頼内容の確認</source>
        <translation>Confirm the request</translation>
    </message>
    <message>
        <source>契約</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>未契約</source>
        <translation>No</translation>
    </message>
    <message>
        <source>契約金の総額は%1です。</source>
        <translation>Total contract money: %1</translation>
    </message>
    <message>
        <source>%1人と契約します。<byte value="xd"/>
よろしいですか？</source>
        <translation>Players to sign: %1
Are you sure?</translation>
    </message>
    <message>
        <source>誰とも契約しなくて<byte value="xd"/>
いいですか？</source>
        <translation>Sign none of them?
Are you sure?</translation>
    </message>
    <message>
        <source>ロシア 1億円</source>
        <translation>Russia ¥100M</translation>
    </message>
    <message>
        <source>フランス&#x3000;2億円</source>
        <translation>France ¥200M</translation>
    </message>
    <message>
        <source>アメリカ&#x3000;3億円</source>
        <translation>USA ¥300M</translation>
    </message>
    <message>
        <source>イギリス 5億円</source>
        <translation>UK ¥500M</translation>
    </message>
    <message>
        <source>%1&#x3000;年齢&#x3000;%2歳&#x3000;%3</source>
        <translation>%1  Age %2  %3</translation>
    </message>
    <message>
        <source>留学先を選んでください</source>
        <translation>Choose a destination</translation>
    </message>
    <message>
        <source>留学中の選手がいます</source>
        <translation>A player is already abroad</translation>
    </message>
    <message>
        <source>留学費%1<byte value="xd"/>
かかりますが良いですか？</source>
        <translation>Study abroad costs %1.
Is that all right?</translation>
    </message>
    <message>
        <source>確認</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>今年は留学生を出さなくて<byte value="xd"/>
良いですか？</source>
        <translation>Send nobody abroad
this year?</translation>
    </message>
    <message>
        <source>留学生が帰ってきましたが、<byte value="xd"/>
チームが20人で一杯です。<byte value="xd"/>
誰か解雇してください。</source>
        <translation>The student is back from abroad,
but the team is full at 20 players.
Please dismiss someone.</translation>
    </message>
    <message>
        <source>留学生帰国</source>
        <translation>Student returns</translation>
    </message>
    <message>
        <source>チームに空きがないので<byte value="xd"/>
留学生は来年の7月まで<byte value="xd"/>
留学を続けます。</source>
        <translation>The team has no room,
so the student stays abroad
until next July.</translation>
    </message>
    <message>
        <source>留学生が帰ってきました。</source>
        <translation>The student is back from abroad.</translation>
    </message>
    <message>
        <source>前衛</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>後衛</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>行かない</source>
        <translation>No camp</translation>
    </message>
    <message>
        <source>高級</source>
        <translation>Luxury</translation>
    </message>
    <message>
        <source>料金 %1</source>
        <translation>Fee %1</translation>
    </message>
    <message>
        <source>合宿地を選んでください</source>
        <translation>Choose a camp</translation>
    </message>
    <message>
        <source>よろしいですか？</source>
        <translation>Are you sure?</translation>
    </message>
    <message>
        <source>%1歳</source>
        <comment>a narrow age column</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>合宿では5月3週まで練習の効果が%1％上がり、費用は%2です。<byte value="xd"/>
よろしいですか？</source>
        <translation>A camp makes practice %1% more effective until May week 3 and costs %2.
Are you sure?</translation>
    </message>
    <message>
        <source>合宿で練習の効果が%1％上がりました。</source>
        <translation>The camp made practice %1% more effective.</translation>
    </message>
    <message>
        <source>レギュラー</source>
        <translation>Regular</translation>
    </message>
</context>
<context>
    <name>rm::ui::ChRyugaku</name>
    <message>
        <source>留学させる選手を選んでください</source>
        <translation>Choose a player to study abroad</translation>
    </message>
    <message>
        <source>留学させる</source>
        <translation>Send abroad</translation>
    </message>
    <message>
        <source>留学させない</source>
        <translation>Send nobody</translation>
    </message>
</context>
<context>
    <name>rm::ui::CoachList</name>
    <message>
        <source>名前</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>能力</source>
        <translation>Grade</translation>
    </message>
    <message>
        <source>年俸</source>
        <translation>Salary</translation>
    </message>
</context>
<context>
    <name>rm::ui::ElectCoach</name>
    <message>
        <source>コーチ選択</source>
        <translation>Choose a coach</translation>
    </message>
    <message>
        <source>上記のコーチと契約</source>
        <translation>Hire this coach</translation>
    </message>
    <message>
        <source>現在のコーチを解約</source>
        <translation>Dismiss current coach</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>コーチの一覧</source>
        <translation>Coaches</translation>
    </message>
</context>
<context>
    <name>rm::ui::GasyuElectWin</name>
    <message>
        <source>合宿地を決めてください</source>
        <translation>Choose a training camp</translation>
    </message>
    <message>
        <source>決定</source>
        <translation>Confirm</translation>
    </message>
</context>
<context>
    <name>rm::ui::HuriwakeWin</name>
    <message>
        <source>コーチポイントの振り分け</source>
        <translation>Coach points</translation>
    </message>
    <message>
        <source>基本能力</source>
        <translation>Abilities</translation>
    </message>
    <message>
        <source>試合能力</source>
        <translation>Match skills</translation>
    </message>
    <message>
        <source>選手選択</source>
        <translation>Players</translation>
    </message>
    <message>
        <source>紫はレギュラー</source>
        <translation>Purple: regulars</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>rm::ui::IraiWin</name>
    <message>
        <source>スカウト&#x3000;-&#x3000;条件を指定してください</source>
        <translation>Scouts - set your terms</translation>
    </message>
    <message>
        <source>ランク</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>年齢</source>
        <translation>Age</translation>
    </message>
    <message>
        <source>費用</source>
        <translation>Fee</translation>
    </message>
    <message>
        <source>依頼する</source>
        <translation>Request</translation>
    </message>
    <message>
        <source>依頼しない</source>
        <translation>Don&apos;t request</translation>
    </message>
</context>
<context>
    <name>rm::ui::PlayerListWindow</name>
    <message>
        <source>選手解雇</source>
        <translation>Dismiss</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>選手の一覧</source>
        <translation>Players</translation>
    </message>
</context>
<context>
    <name>rm::ui::PlayerRows</name>
    <message>
        <source>名前</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>年齢</source>
        <translation>Age</translation>
    </message>
    <message>
        <source>年俸</source>
        <translation>Salary</translation>
    </message>
    <message>
        <source>タイプ</source>
        <translation>Pos.</translation>
    </message>
    <message>
        <source>ショット/ボレー</source>
        <translation>Shot &amp; volley</translation>
    </message>
    <message>
        <source>スタミナ</source>
        <translation>Stam.</translation>
    </message>
    <message>
        <source>パワー</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>技術</source>
        <translation>Tech.</translation>
    </message>
    <message>
        <source>敏捷</source>
        <translation>Agil.</translation>
    </message>
    <message>
        <source>選手の一覧のスクロール</source>
        <translation>Scroll the player list</translation>
    </message>
</context>
<context>
    <name>rm::ui::PlayerSetWin</name>
    <message>
        <source>選手情報</source>
        <translation>Player information</translation>
    </message>
    <message>
        <source>ポジション変更</source>
        <translation>Change position</translation>
    </message>
    <message>
        <source>選手出力</source>
        <translation>Export players</translation>
    </message>
</context>
<context>
    <name>rm::ui::PracMenuWin</name>
    <message>
        <source>練習設定</source>
        <translation>Practice settings</translation>
    </message>
    <message>
        <source>全
体
練
習</source>
        <translation>All-round</translation>
    </message>
    <message>
        <source>個
別
練
習</source>
        <translation>One ability</translation>
    </message>
    <message>
        <source>コーチ</source>
        <translation>Coach</translation>
    </message>
    <message>
        <source>能力</source>
        <translation>Grade</translation>
    </message>
    <message>
        <source>選択</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>ポジション</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>レギュラー</source>
        <translation>Regular</translation>
    </message>
    <message>
        <source>年齢</source>
        <translation>Age</translation>
    </message>
    <message>
        <source>練習メニュー</source>
        <translation>Practice menu</translation>
    </message>
    <message>
        <source>スタミナ</source>
        <translation>Stam.</translation>
    </message>
    <message>
        <source>パワー</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>技術</source>
        <translation>Tech.</translation>
    </message>
    <message>
        <source>敏捷</source>
        <translation>Agil.</translation>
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
        <source>%1の練習メニュー</source>
        <translation>%1&apos;s practice menu</translation>
    </message>
    <message>
        <source>おすすめ</source>
        <translation>Advice</translation>
    </message>
    <message>
        <source>おすすめの練習メニュー</source>
        <translation>Advised practice menus</translation>
    </message>
    <message>
        <source>各選手の練習メニューを、次の優勝に一番役立つものにします</source>
        <translation>Sets each player&apos;s menu to the one that helps most towards the next title</translation>
    </message>
</context>
<context>
    <name>rm::ui::PrahoukokuWin</name>
    <message>
        <source>練習報告</source>
        <translation>Practice report</translation>
    </message>
    <message>
        <source>振分け</source>
        <translation>Assign</translation>
    </message>
    <message>
        <source>コーチ</source>
        <translation>Coach</translation>
    </message>
    <message>
        <source>能力</source>
        <translation>Grade</translation>
    </message>
    <message>
        <source>コーチポイント</source>
        <translation>Coach points</translation>
    </message>
    <message>
        <source>怪我をした/している選手&#x3000;()内は完治日数</source>
        <translation>Injured players (weeks to heal)</translation>
    </message>
    <message>
        <source>能力が成長した選手</source>
        <translation>Players who improved</translation>
    </message>
</context>
<context>
    <name>rm::ui::SensyuShosaiWin</name>
    <message>
        <source>選手情報</source>
        <translation>Player grid</translation>
    </message>
    <message>
        <source>紫がレギュラー、%1は練習休み。&#x3000;選手名ダブルクリックで練習休み</source>
        <translation>Purple: regular. %1: resting. Double-click a name to rest.</translation>
    </message>
    <message>
        <source>選手詳細</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>レギュラー設定</source>
        <translation>Line-up</translation>
    </message>
    <message>
        <source>全員休み</source>
        <translation>Rest all</translation>
    </message>
    <message>
        <source>選手一覧</source>
        <translation>Player list</translation>
    </message>
    <message>
        <source>%1の体力：%2／%3</source>
        <translation>%1&apos;s energy: %2 of %3</translation>
    </message>
    <message>
        <source>%1の体力の最大：%2</source>
        <translation>%1&apos;s greatest energy: %2</translation>
    </message>
    <message>
        <source>%1は練習休み</source>
        <translation>%1 rests from practice</translation>
    </message>
    <message>
        <source>選択中：%1</source>
        <translation>Chosen: %1</translation>
    </message>
</context>
<context>
    <name>rm::ui::SensyuWin</name>
    <message>
        <source>選手詳細</source>
        <translation>Player details</translation>
    </message>
    <message>
        <source>体力</source>
        <translation>Energy</translation>
    </message>
    <message>
        <source>試合能力</source>
        <translation>Match skills</translation>
    </message>
    <message>
        <source>基本能力</source>
        <translation>Abilities</translation>
    </message>
    <message>
        <source>休ませる</source>
        <translation>Rest</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>%1の境目：%2</source>
        <translation>%1 begins at %2</translation>
    </message>
</context>
<context>
    <name>rm::ui::SkList</name>
    <message>
        <source>状態</source>
        <translation>Sign?</translation>
    </message>
    <message>
        <source>選手名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>年俸/契約金</source>
        <translation>Salary/fee</translation>
    </message>
    <message>
        <source>年齢</source>
        <translation>Age</translation>
    </message>
    <message>
        <source>タイプ</source>
        <translation>Pos.</translation>
    </message>
    <message>
        <source>スタミナ</source>
        <translation>Stam.</translation>
    </message>
    <message>
        <source>パワー</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>技術</source>
        <translation>Tech.</translation>
    </message>
    <message>
        <source>敏捷</source>
        <translation>Agil.</translation>
    </message>
    <message>
        <source>ショット</source>
        <translation>Shot</translation>
    </message>
    <message>
        <source>ボレー</source>
        <translation>Volley</translation>
    </message>
</context>
<context>
    <name>rm::ui::SkautWIn</name>
    <message>
        <source>上記の選手と契約</source>
        <translation>Sign these players</translation>
    </message>
    <message>
        <source>チームの選手を解雇</source>
        <translation>Dismiss a player</translation>
    </message>
    <message>
        <source>契約しない</source>
        <translation>Sign nobody</translation>
    </message>
    <message>
        <source>候補の選手の一覧</source>
        <translation>Candidates</translation>
    </message>
</context>
</TS>
