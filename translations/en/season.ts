<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>rm::ui::SeasonHistoryWindow</name>
    <message>
        <source>年度成績</source>
        <translation>Season history</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>資金とレベル</source>
        <translation>Funds and level</translation>
    </message>
    <message>
        <source>資金</source>
        <translation>Funds</translation>
    </message>
    <message>
        <source>レベル</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>年度</source>
        <translation>Season</translation>
    </message>
    <message>
        <source>勝敗</source>
        <translation>Wins and losses</translation>
    </message>
    <message>
        <source>勝</source>
        <translation>Won</translation>
    </message>
    <message>
        <source>敗</source>
        <translation>Lost</translation>
    </message>
    <message>
        <source>試合</source>
        <translation>Matches</translation>
    </message>
    <message>
        <source>同じ数字は下の表にあります</source>
        <translation>The table below holds the same numbers</translation>
    </message>
    <message>
        <source>資金（対数目盛）とレベル</source>
        <translation>Funds (log scale) and level</translation>
    </message>
</context>
<context>
    <name>season</name>
    <message>
        <source>年度成績のファイルを読み込めませんでした。<byte value="xd"/>
次の年度の終わりから新しく記録します。</source>
        <translation>The season history file could not be read.
A new history begins at the end of this season.</translation>
    </message>
    <message>
        <source>終わった年度はまだありません。<byte value="xd"/>
年度の終わりごとに、ここに成績が記録されます。</source>
        <translation>No season has ended yet.
Each season&apos;s record is added here as it ends.</translation>
    </message>
    <message>
        <source>今週のデータをセーブできませんでした。<byte value="xd"/>
ディスクの空きや、データフォルダに<byte value="xd"/>
書き込めるかを確かめてください。<byte value="xd"/>
ゲームは続けられます。次の週に<byte value="xd"/>
もう一度セーブします。</source>
        <translation>This week&apos;s game could not be saved.
Check the free disk space and that
the data folder can be written.
The game goes on. It will save
again next week.</translation>
    </message>
    <message>
        <source>%1選手の体力の最大値が上がりました</source>
        <translation>%1&apos;s maximum energy has risen</translation>
    </message>
    <message>
        <source>プロテイン効果</source>
        <translation>Protein at work</translation>
    </message>
    <message>
        <source>%1さんが<byte value="xd"/>
ケガをしてしまいました！<byte value="xd"/>
全治%2週間です</source>
        <translation>%1
has been injured!
Back in %2 weeks</translation>
    </message>
    <message>
        <source>ケガ報告</source>
        <translation>Injury report</translation>
    </message>
    <message>
        <source>%1さんが<byte value="xd"/>
疲労で倒れました！<byte value="xd"/>
しばらく練習に出れません</source>
        <translation>%1
has collapsed from fatigue!
No practice for a while</translation>
    </message>
    <message>
        <source>スカウトに選手獲得依頼をします。<byte value="xd"/>
選手が必要ならば依頼してください<byte value="xd"/>
結果は6月1週です。</source>
        <translation>Time to ask the scouts for players.
Make a request if you need players.
The results come in June week 1.</translation>
    </message>
    <message>
        <source>スカウトへの依頼</source>
        <translation>Scout request</translation>
    </message>
    <message>
        <source>%1選手の才能が開花しました！</source>
        <translation>%1&apos;s talent has blossomed!</translation>
    </message>
    <message>
        <source>急成長</source>
        <translation>Breakthrough</translation>
    </message>
    <message>
        <source>%1選手には今後期待が持てそうです。</source>
        <translation>%1 looks promising from now on.</translation>
    </message>
    <message>
        <source>急成長するかも？</source>
        <translation>A breakthrough ahead?</translation>
    </message>
    <message>
        <source>クリア成績を次のファイルに書き出しました。<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <translation>Your final results were written to this file:
%1
%2</translation>
    </message>
    <message>
        <source>クリア成績と年度成績を次のファイルに書き出しました。<byte value="xd"/>
%1<byte value="xd"/>
%2<byte value="xd"/>
%3</source>
        <translation>Your final results and season history
were written to these files:
%1
%2
%3</translation>
    </message>
    <message>
        <source>チーム名 %1     監督名 %2<byte value="xd"/>
資金&#x3000;%3<byte value="xd"/>
通算試合成績&#x3000;%4勝 %5敗<byte value="xd"/>
パスワード&#x3000;%6</source>
        <translation>Team %1     Manager %2
Funds  %3
All matches  %4 won, %5 lost
Password  %6</translation>
    </message>
    <message>
        <source>お疲れ様。</source>
        <translation>Well done.</translation>
    </message>
    <message>
        <source>監督お疲れ様でした。<byte value="xd"/>
Rallymoorご利用ありがとうございます。</source>
        <translation>Thank you for your work, manager.
Thank you for playing Rallymoor.</translation>
    </message>
    <message>
        <source>クリア成績</source>
        <translation>Final results</translation>
    </message>
    <message>
        <source>クリア成績のファイルを書き込めませんでした。<byte value="xd"/>
成績は次のとおりです。<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>The final results file could not be written.
Here are your results:

%1</translation>
    </message>
    <message>
        <source>年度成績のファイルを書き込めませんでした。</source>
        <translation>The season history file could not be written.</translation>
    </message>
    <message>
        <source>年度</source>
        <translation>Season</translation>
    </message>
    <message>
        <source>レベル</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>資金</source>
        <translation>Funds</translation>
    </message>
    <message>
        <source>選手</source>
        <translation>Players</translation>
    </message>
    <message>
        <source>勝</source>
        <translation>Won</translation>
    </message>
    <message>
        <source>敗</source>
        <translation>Lost</translation>
    </message>
    <message>
        <source>賞金</source>
        <translation>Prize</translation>
    </message>
    <message>
        <source>年度成績をファイルに書き込めませんでした。<byte value="xd"/>
次の年度の終わりに<byte value="xd"/>
もう一度書き込みます。</source>
        <translation>The season history could not be written.
It will be written again
at the end of next season.</translation>
    </message>
    <message>
        <source>契約更新です。<byte value="xd"/>
要らない選手は<byte value="xd"/>
解雇してください。</source>
        <translation>Contracts are up for renewal.
Release the players
you no longer need.</translation>
    </message>
    <message>
        <source>契約更新</source>
        <translation>Contract renewal</translation>
    </message>
    <message>
        <source>スポンサー収益として<byte value="xd"/>
契約金%1<byte value="xd"/>
が入ってきました</source>
        <translation>Sponsor income:
contract money of %1
has come in</translation>
    </message>
    <message>
        <source>常守条件が守れなかったので<byte value="xd"/>
違約金%1<byte value="xd"/>
を払いました。</source>
        <translation>The standing condition was not kept,
so a penalty of %1
was paid.</translation>
    </message>
    <message>
        <source>約束は守りましょう</source>
        <translation>Keep your promises</translation>
    </message>
    <message>
        <source>赤字</source>
        <translation>Deficit</translation>
    </message>
    <message>
        <source>黒字</source>
        <translation>Surplus</translation>
    </message>
    <message>
        <source>破産です。</source>
        <translation>You are bankrupt.</translation>
    </message>
    <message>
        <source>ゲームオーバー</source>
        <translation>Game over</translation>
    </message>
    <message>
        <source>学校からの副収入として<byte value="xd"/>
%1が入ってきました！</source>
        <translation>Side income from the school:
%1 has come in!</translation>
    </message>
    <message>
        <source>やったね！</source>
        <translation>Nice!</translation>
    </message>
    <message>
        <source>今年のチーム予算は<byte value="xd"/>
%1です</source>
        <translation>This season&apos;s team budget is
%1</translation>
    </message>
    <message>
        <source>選手を留学させることができます<byte value="xd"/>
必要ならば留学先を選んでください</source>
        <translation>A player may now go abroad to study.
Choose where, if you want one to go.</translation>
    </message>
    <message>
        <source>留学</source>
        <translation>Study abroad</translation>
    </message>
    <message>
        <source>今年は%1の<byte value="xd"/>
赤字でした。</source>
        <translation>This season ended with a deficit of %1.</translation>
    </message>
    <message>
        <source>今年は%1の<byte value="xd"/>
黒字でした。</source>
        <translation>This season ended with a surplus of %1.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
難易度&#x3000;%2</source>
        <translation>%1
Difficulty: %2</translation>
    </message>
</context>
</TS>
