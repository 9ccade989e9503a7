<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>matches</name>
    <message>
        <source>試合予定なし</source>
        <translation>No match</translation>
    </message>
    <message>
        <source>前衛</source>
        <translation>Net player</translation>
    </message>
    <message>
        <source>後衛</source>
        <translation>Baseliner</translation>
    </message>
    <message>
        <source>年齢 %1歳</source>
        <translation>Age %1</translation>
    </message>
    <message>
        <source>タイプ&#x3000;%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>状態&#x3000;ケガ</source>
        <translation>Injured</translation>
    </message>
    <message>
        <source>状態&#x3000;普通</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>%1歳</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>ケガ</source>
        <translation>Injured</translation>
    </message>
    <message>
        <source>普通</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>その番手はありません。</source>
        <translation>No such place in the line-up.</translation>
    </message>
    <message>
        <source>控え選手を選んでください。</source>
        <translation>Choose a bench player.</translation>
    </message>
    <message>
        <source>1番手より上はありません。</source>
        <translation>Nothing above No. 1.</translation>
    </message>
    <message>
        <source>5番手より下はありません。</source>
        <translation>Nothing below No. 5.</translation>
    </message>
    <message>
        <source>レギュラーを<byte value="xd"/>
５人決めてください。</source>
        <translation>Please pick
five regulars.</translation>
    </message>
    <message>
        <source>練習試合</source>
        <translation>Practice match</translation>
    </message>
    <message>
        <source>？？？</source>
        <translation>???</translation>
    </message>
    <message>
        <source>春季大会</source>
        <translation>District Cup (spring)</translation>
    </message>
    <message>
        <source>秋季大会</source>
        <translation>District Cup (autumn)</translation>
    </message>
    <message>
        <source>関東選抜</source>
        <translation>Kanto Select</translation>
    </message>
    <message>
        <source>日本選手権</source>
        <translation>Japan Championship</translation>
    </message>
    <message>
        <source>ワールドテニス</source>
        <translation>World Tennis Open</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>None</translation>
    </message>
    <message>
        <source>一回戦</source>
        <translation>Round 1</translation>
    </message>
    <message>
        <source>二回戦</source>
        <translation>Round 2</translation>
    </message>
    <message>
        <source>三回戦</source>
        <translation>Round 3</translation>
    </message>
    <message>
        <source>準々決勝</source>
        <translation>Quarterfinal</translation>
    </message>
    <message>
        <source>準決勝</source>
        <translation>Semifinal</translation>
    </message>
    <message>
        <source>決勝戦</source>
        <translation>Final</translation>
    </message>
    <message>
        <source>一回戦敗退</source>
        <translation>out in round 1</translation>
    </message>
    <message>
        <source>二回戦敗退</source>
        <translation>out in round 2</translation>
    </message>
    <message>
        <source>三回戦敗退</source>
        <translation>out in round 3</translation>
    </message>
    <message>
        <source>ベスト8</source>
        <translation>last 8</translation>
    </message>
    <message>
        <source>ベスト4</source>
        <translation>last 4</translation>
    </message>
    <message>
        <source>準優勝</source>
        <translation>runner-up</translation>
    </message>
    <message>
        <source>優勝</source>
        <translation>champion</translation>
    </message>
    <message>
        <source>地区大会</source>
        <translation>District Cup</translation>
    </message>
    <message>
        <source>今年はすでに練習試合を<byte value="xd"/>
10回行っています。</source>
        <translation>You have already played
10 practice matches this year.</translation>
    </message>
    <message>
        <source>来週はすでに予定が入って<byte value="xd"/>
いるので試合はできません。</source>
        <translation>Next week is already booked,
so no match can be played.</translation>
    </message>
    <message>
        <source>来週は練習試合が可能です｡</source>
        <translation>A practice match is possible next week.</translation>
    </message>
    <message>
        <source>サービスエース</source>
        <translation>Service ace</translation>
    </message>
    <message>
        <source>ネット</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>アウト</source>
        <translation>Out</translation>
    </message>
    <message>
        <source>フォルト</source>
        <translation>Fault</translation>
    </message>
    <message>
        <source>ダブルフォルト</source>
        <translation>Double fault</translation>
    </message>
    <message>
        <source>その練習試合はありません。</source>
        <translation>No such practice match.</translation>
    </message>
    <message>
        <source>Lv.5に勝つと対戦できます。</source>
        <translation>Beat Lv.5 to play this one.</translation>
    </message>
    <message>
        <source>練習試合&#x3000;&#x3000;%1(回)/%2(回中)</source>
        <translation>Practice matches: %1 of %2 played</translation>
    </message>
    <message>
        <source>来週練習試合を<byte value="xd"/>
行いますか？</source>
        <translation>Play a practice match
next week?</translation>
    </message>
    <message>
        <source>地区大会に申込む</source>
        <translation>Enter the District Cup</translation>
    </message>
    <message>
        <source>関東選抜に申込む</source>
        <translation>Enter the Kanto Select</translation>
    </message>
    <message>
        <source>日本選手権に申込む</source>
        <translation>Enter the Japan Championship</translation>
    </message>
    <message>
        <source>ワールドテニスに申込む</source>
        <translation>Enter the World Tennis Open</translation>
    </message>
    <message>
        <source>条件&#x3000;なし</source>
        <translation>Open to all</translation>
    </message>
    <message>
        <source>条件&#x3000;春・秋季大会でベスト4</source>
        <translation>Needs last 4 in a District Cup</translation>
    </message>
    <message>
        <source>条件&#x3000;春・秋季大会で優勝</source>
        <translation>Needs a win in a District Cup</translation>
    </message>
    <message>
        <source>条件&#x3000;日本選手権で優勝</source>
        <translation>Needs a win in the Japan Championship</translation>
    </message>
    <message>
        <source>%1を辞退する</source>
        <translation>Leave the %1</translation>
    </message>
    <message>
        <source>常時出場中</source>
        <translation>Entered every time</translation>
    </message>
    <message>
        <source>日時</source>
        <translation>Dates</translation>
    </message>
    <message>
        <source>その大会はありません。</source>
        <translation>No such competition.</translation>
    </message>
    <message>
        <source>%1の出場を辞退します、<byte value="xd"/>
よろしいですか？<byte value="xd"/>
次に出場したいときは<byte value="xd"/>
また申込みが必要です。</source>
        <translation>Withdraw from the %1?
To play in it again
you will have to enter again.</translation>
    </message>
    <message>
        <source>%1に%2を<byte value="xd"/>
行います。よろしいですか？</source>
        <translation>Play the %2 in %1?</translation>
    </message>
    <message>
        <source>%1人目</source>
        <translation>Bout %1</translation>
    </message>
    <message>
        <source>サーブ&#x3000;%1</source>
        <translation>Serve %1</translation>
    </message>
    <message>
        <source>ストローク&#x3000;%1</source>
        <translation>Stroke %1</translation>
    </message>
    <message>
        <source>粘り&#x3000;%1</source>
        <translation>Grit %1</translation>
    </message>
    <message>
        <source>おめでとうございます！</source>
        <translation>Congratulations!</translation>
    </message>
    <message>
        <source>Lv.Maxと対戦可能になりました！</source>
        <translation>You can now play Lv.Max!</translation>
    </message>
    <message>
        <source>関東選抜に出場可能になりました！</source>
        <translation>You can now enter the Kanto Select!</translation>
    </message>
    <message>
        <source>日本選手権に出場可能になりました！</source>
        <translation>You can now enter the Japan Championship!</translation>
    </message>
    <message>
        <source>ワールドテニスに出場可能になりました！</source>
        <translation>You can now enter the World Tennis Open!</translation>
    </message>
    <message>
        <source>レベル２に上がりました！</source>
        <translation>You have reached level 2!</translation>
    </message>
    <message>
        <source>レベル３に上がりました！</source>
        <translation>You have reached level 3!</translation>
    </message>
    <message>
        <source>レベル４に上がりました！</source>
        <translation>You have reached level 4!</translation>
    </message>
    <message>
        <source>謎の集団が対戦を挑んできました…</source>
        <translation>A mysterious team has challenged you…</translation>
    </message>
    <message>
        <source>レベル５に上がりました！</source>
        <translation>You have reached level 5!</translation>
    </message>
    <message>
        <source>今後も常に%1<byte value="xd"/>
に出場しますか？</source>
        <translation>Enter the %1
every time from now on?</translation>
    </message>
    <message>
        <source>今後の大会出場。</source>
        <translation>Future entries</translation>
    </message>
    <message>
        <source>賞金%1ゲット！</source>
        <translation>You win a prize of %1!</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
%2なので<byte value="xd"/>
賞金%3ゲット！</source>
        <translation>%1, %2:
you win a prize of %3!</translation>
    </message>
    <message>
        <source>%1%2なので賞金はありません</source>
        <translation>%1, %2: no prize money.</translation>
    </message>
    <message>
        <source>結果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>勝利</source>
        <translation>Won</translation>
    </message>
    <message>
        <source>敗北</source>
        <translation>Lost</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
%2<byte value="xd"/>
優勝！！</source>
        <translation>%1
%2
Champions!!</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
%2<byte value="xd"/>
勝利！</source>
        <translation>%1
%2
Won!</translation>
    </message>
    <message>
        <source>おめでとう！</source>
        <translation>Congratulations!</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
%2<byte value="xd"/>
敗退…</source>
        <translation>%1
%2
Lost…</translation>
    </message>
    <message>
        <source>残念！！</source>
        <translation>Too bad!!</translation>
    </message>
    <message>
        <source>練習</source>
        <translation>Prac.</translation>
    </message>
    <message>
        <source>地区</source>
        <translation>Dist.</translation>
    </message>
    <message>
        <source>関東</source>
        <translation>Kanto</translation>
    </message>
    <message>
        <source>全国</source>
        <translation>Japan</translation>
    </message>
    <message>
        <source>海外</source>
        <translation>World</translation>
    </message>
    <message>
        <source>総合</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>賞金&#x3000;%1</source>
        <translation>Prize money  %1</translation>
    </message>
    <message>
        <source>成績 %1勝 %2敗</source>
        <translation>Record  %1 W  %2 L</translation>
    </message>
</context>
<context>
    <name>rm::ui::GameSeisekiWin</name>
    <message>
        <source>試合情報</source>
        <translation>Match results</translation>
    </message>
</context>
<context>
    <name>rm::ui::GameSetWin</name>
    <message>
        <source>試合申込み</source>
        <translation>Match entries</translation>
    </message>
    <message>
        <source>公式戦</source>
        <translation>Tournaments</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>試合申込み</source>
        <comment>the button that books the practice match</comment>
        <translation>Book match</translation>
    </message>
</context>
<context>
    <name>rm::ui::GameWindows</name>
    <message>
        <source>相手チーム</source>
        <translation>Opponents</translation>
    </message>
    <message>
        <source>サーブ</source>
        <translation>Serve</translation>
    </message>
    <message>
        <source>結果だけ見る</source>
        <translation>Result only</translation>
    </message>
    <message>
        <source>%1&#x3000;%2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>自チームの選手の能力</source>
        <translation>Our player&apos;s abilities</translation>
    </message>
    <message>
        <source>相手の選手の能力</source>
        <translation>Opponent&apos;s abilities</translation>
    </message>
    <message>
        <source>自チームのサーブ</source>
        <translation>We serve</translation>
    </message>
    <message>
        <source>相手チームのサーブ</source>
        <translation>They serve</translation>
    </message>
    <message>
        <source>自チームの勝ち：%1</source>
        <translation>Bouts we won: %1</translation>
    </message>
    <message>
        <source>相手チームの勝ち：%1</source>
        <translation>Bouts they won: %1</translation>
    </message>
    <message>
        <source>自チームのポイント：%1</source>
        <translation>Our points: %1</translation>
    </message>
    <message>
        <source>相手チームのポイント：%1</source>
        <translation>Their points: %1</translation>
    </message>
    <message>
        <source>自チームのゲーム：%1</source>
        <translation>Our games: %1</translation>
    </message>
    <message>
        <source>相手チームのゲーム：%1</source>
        <translation>Their games: %1</translation>
    </message>
    <message>
        <source>試合</source>
        <translation>Match</translation>
    </message>
    <message>
        <source>試合：%1</source>
        <translation>Match: %1</translation>
    </message>
    <message>
        <source>%1のサーブ。ポイント %2－%3、ゲーム %4－%5。</source>
        <translation>%1 serves. Points %2–%3, games %4–%5.</translation>
    </message>
    <message>
        <source>最後の判定：%1</source>
        <translation>Last call: %1</translation>
    </message>
    <message>
        <source>コート：%1</source>
        <translation>Court: %1</translation>
    </message>
</context>
<context>
    <name>rm::ui::RegurarSetWin</name>
    <message>
        <source>レギュラーを決めてください</source>
        <translation>Choose your regulars</translation>
    </message>
    <message>
        <source>控え選手</source>
        <translation>Bench</translation>
    </message>
    <message>
        <source>控え選手の前の列</source>
        <translation>Previous bench column</translation>
    </message>
    <message>
        <source>控え選手の次の列</source>
        <translation>Next bench column</translation>
    </message>
    <message>
        <source>レギュラー</source>
        <translation>Regulars</translation>
    </message>
    <message>
        <source>%1番手</source>
        <translation>No. %1</translation>
    </message>
    <message>
        <source>決定</source>
        <translation>OK</translation>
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
        <source>&#x3000;粘り</source>
        <translation>Grit</translation>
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
        <source>状態</source>
        <translation>State</translation>
    </message>
    <message>
        <source>おすすめ(&amp;A)</source>
        <translation>&amp;Advice</translation>
    </message>
    <message>
        <source>おすすめのオーダー</source>
        <translation>Advised line-up</translation>
    </message>
    <message>
        <source>試合の見込みから、一番勝てる5人とその順番にします</source>
        <translation>Puts up the five, in the order, with the best chance to win the match</translation>
    </message>
</context>
</TS>
