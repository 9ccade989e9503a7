<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>office</name>
    <message>
        <source>スポンサー契約・変更は４月のみです</source>
        <translation>Sponsors are signed or changed in April only</translation>
    </message>
    <message>
        <source>栄養ドリンク</source>
        <translation>Energy drink</translation>
    </message>
    <message>
        <source>選手の体力が回復する。</source>
        <translation>Restores the players&apos; energy.</translation>
    </message>
    <message>
        <source>プロテイン</source>
        <translation>Protein</translation>
    </message>
    <message>
        <source>１ヶ月間練習効果が上がる。<byte value="xd"/>
体力の最大値が上がることも…</source>
        <translation>Better practice for a month.
May raise maximum energy too…</translation>
    </message>
    <message>
        <source>照明</source>
        <translation>Floodlights</translation>
    </message>
    <message>
        <source>照明付きコートが<byte value="xd"/>
建てられるようになる。</source>
        <translation>Lets you build
lit courts.</translation>
    </message>
    <message>
        <source>トレーニング機器</source>
        <translation>Training equipment</translation>
    </message>
    <message>
        <source>トレーニング室が<byte value="xd"/>
建てられるようになる。</source>
        <translation>Lets you build
a training room.</translation>
    </message>
    <message>
        <source>救急箱</source>
        <translation>First-aid kit</translation>
    </message>
    <message>
        <source>怪我の日数が軽減される。</source>
        <translation>Injuries heal sooner.</translation>
    </message>
    <message>
        <source>練習用マシン</source>
        <translation>Ball machine</translation>
    </message>
    <message>
        <source>練習効果が上がる。</source>
        <translation>Makes practice work better.</translation>
    </message>
    <message>
        <source>金の延棒</source>
        <translation>Gold bar</translation>
    </message>
    <message>
        <source>幸運の女神誘致に必要です。</source>
        <translation>Needed to bring in
the Goddess of Luck.</translation>
    </message>
    <message>
        <source>金額&#x3000;%1</source>
        <translation>Price %1</translation>
    </message>
    <message>
        <source>所持</source>
        <translation>Owned</translation>
    </message>
    <message>
        <source>アイテムを選んでください</source>
        <translation>Choose an item</translation>
    </message>
    <message>
        <source>ショップが建って<byte value="xd"/>
いないので買えません</source>
        <translation>There is no shop yet,
so nothing can be bought.</translation>
    </message>
    <message>
        <source>購入不可</source>
        <translation>Cannot buy</translation>
    </message>
    <message>
        <source>すでに持っています。</source>
        <translation>You already have this.</translation>
    </message>
    <message>
        <source>購入済</source>
        <translation>Already bought</translation>
    </message>
    <message>
        <source>お金が足りません。</source>
        <translation>Not enough money.</translation>
    </message>
    <message>
        <source>資金不足</source>
        <translation>Short of funds</translation>
    </message>
    <message>
        <source>購入します。<byte value="xd"/>
よろしいですか？</source>
        <translation>Buy this item?</translation>
    </message>
    <message>
        <source>購入の確認</source>
        <translation>Confirm purchase</translation>
    </message>
    <message>
        <source>収入 %1<byte value="xd"/>
常守条件%2<byte value="xd"/>
%3<byte value="xd"/>
違約金 %4</source>
        <translation>Income %1
Standing condition%2
%3
Penalty %4</translation>
    </message>
    <message>
        <source>  ○</source>
        <translation>  ○</translation>
    </message>
    <message>
        <source>  ×</source>
        <translation>  ×</translation>
    </message>
    <message>
        <source>永久</source>
        <translation>Permanent</translation>
    </message>
    <message>
        <source>解約</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>閲覧</source>
        <translation>View</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>None</translation>
    </message>
    <message>
        <source>契約</source>
        <translation>Sign</translation>
    </message>
    <message>
        <source>Lv.%1</source>
        <translation>Lv.%1</translation>
    </message>
    <message>
        <source>解約できる契約がありません</source>
        <translation>No contract to cancel</translation>
    </message>
    <message>
        <source>現在のスポンサーを解約しますか？</source>
        <translation>Cancel this sponsor&apos;s contract?</translation>
    </message>
    <message>
        <source>スポンサー解約</source>
        <translation>Cancel sponsor</translation>
    </message>
    <message>
        <source>東京電器</source>
        <translation>Tokyo Electrics</translation>
    </message>
    <message>
        <source>地区大会ベスト４</source>
        <translation>District Cup last 4</translation>
    </message>
    <message>
        <source>山岡自動車</source>
        <translation>Yamaoka Motors</translation>
    </message>
    <message>
        <source>関東大会ベスト４</source>
        <translation>Kanto Select last 4</translation>
    </message>
    <message>
        <source>旭川ビール</source>
        <translation>Asahikawa Beer</translation>
    </message>
    <message>
        <source>関東大会優勝</source>
        <translation>Kanto champion</translation>
    </message>
    <message>
        <source>萩野スポーツ</source>
        <translation>Hagino Sports</translation>
    </message>
    <message>
        <source>全国大会ベスト４</source>
        <translation>Japan last 4</translation>
    </message>
    <message>
        <source>今井食品</source>
        <translation>Imai Foods</translation>
    </message>
    <message>
        <source>全国大会優勝</source>
        <translation>Japan champion</translation>
    </message>
    <message>
        <source>ヴェクソ工房</source>
        <translation>Vexo Works</translation>
    </message>
    <message>
        <source>世界大会ベスト４</source>
        <translation>World last 4</translation>
    </message>
    <message>
        <source>ゼルカノーレ</source>
        <translation>Zelcanore</translation>
    </message>
    <message>
        <source>？？？</source>
        <translation>???</translation>
    </message>
    <message>
        <source>おめでとうございます！</source>
        <translation>Congratulations!</translation>
    </message>
    <message>
        <source>スポンサーにゼルカノーレがつきました</source>
        <translation>Zelcanore has become your sponsor.</translation>
    </message>
    <message>
        <source>契約できるスポンサーが増えました！</source>
        <translation>A new sponsor can be signed!</translation>
    </message>
    <message>
        <source>スポンサーがいません</source>
        <translation>No such sponsor</translation>
    </message>
    <message>
        <source>契約条件を満たしていません</source>
        <translation>The contract condition is not met</translation>
    </message>
    <message>
        <source>契約済みです</source>
        <translation>Already signed</translation>
    </message>
    <message>
        <source>スポンサーは2社までです</source>
        <translation>Two sponsors at most</translation>
    </message>
    <message>
        <source>済</source>
        <translation>Signed</translation>
    </message>
    <message>
        <source>可</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>スポンサー選択-契約条件を満たしています</source>
        <translation>Sponsors - condition met</translation>
    </message>
    <message>
        <source>スポンサー選択-契約条件を満たしていません</source>
        <translation>Sponsors - condition not met</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
と契約します。<byte value="xd"/>
よろしいですか？</source>
        <translation>Sign a contract
with %1?</translation>
    </message>
    <message>
        <source>%1/年</source>
        <translation>%1/year</translation>
    </message>
    <message>
        <source>Lv.2になるための条件<byte value="xd"/>
地区大会優勝</source>
        <translation>To reach Lv.2:
win the District Cup</translation>
    </message>
    <message>
        <source>Lv.3になるための条件<byte value="xd"/>
チーム人数10人以上で<byte value="xd"/>
関東大会優勝</source>
        <translation>To reach Lv.3 with 10+ players:
win the Kanto Select</translation>
    </message>
    <message>
        <source>Lv.4になるための条件<byte value="xd"/>
チーム人数10人以上で<byte value="xd"/>
日本選手権優勝</source>
        <translation>To reach Lv.4 with 10+ players:
win the Japan Championship</translation>
    </message>
    <message>
        <source>Lv.5になるための条件<byte value="xd"/>
チーム人数15人以上で<byte value="xd"/>
ワールドテニス優勝</source>
        <translation>To reach Lv.5 with 15+ players:
win the World Tennis Open</translation>
    </message>
    <message>
        <source>最高レベルです<byte value="xd"/>
これ以上レベルは上がりません</source>
        <translation>This is the top level.
The level can go no higher.</translation>
    </message>
    <message>
        <source>%1 破産</source>
        <translation>%1 bankrupt</translation>
    </message>
    <message>
        <source>年度末までにあと%1<byte value="xd"/>
入らないと破産です。</source>
        <translation>Bankrupt at the season&apos;s end
unless %1 more comes in.</translation>
    </message>
    <message>
        <source>このままなら年度末に<byte value="xd"/>
破産しません。</source>
        <translation>As things stand, no bankruptcy
at the season&apos;s end.</translation>
    </message>
    <message>
        <source>難易度&#x3000;%1</source>
        <translation>Difficulty: %1</translation>
    </message>
</context>
<context>
    <name>rm::ui::ItemsWin</name>
    <message>
        <source>使うアイテムを選んでください。</source>
        <translation>Choose an item.</translation>
    </message>
    <message>
        <source>購入</source>
        <translation>Buy</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>%1の絵</source>
        <translation>Picture of %1</translation>
    </message>
</context>
<context>
    <name>rm::ui::SelectSponWin</name>
    <message>
        <source>契約条件</source>
        <translation>Contract condition</translation>
    </message>
    <message>
        <source>契約金/年</source>
        <translation>Fee per year</translation>
    </message>
    <message>
        <source>常守条件</source>
        <translation>Standing condition</translation>
    </message>
    <message>
        <source>違約金</source>
        <translation>Penalty</translation>
    </message>
    <message>
        <source>前へ</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>契約</source>
        <translation>Sign</translation>
    </message>
    <message>
        <source>次へ</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>rm::ui::ZimuWin</name>
    <message>
        <source>監督室</source>
        <translation>Manager&apos;s office</translation>
    </message>
    <message>
        <source>チーム</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>レベル</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>来期予定収入</source>
        <translation>Next season&apos;s income</translation>
    </message>
    <message>
        <source>選手・コーチ合計年俸</source>
        <translation>Total salaries</translation>
    </message>
    <message>
        <source>土地・建物</source>
        <translation>Land, buildings</translation>
    </message>
    <message>
        <source>テナント</source>
        <translation>Tenants</translation>
    </message>
    <message>
        <source>収支</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>今月の収支</source>
        <translation>This month</translation>
    </message>
    <message>
        <source>今期の収支</source>
        <translation>This season</translation>
    </message>
    <message>
        <source>スポンサー-スポンサーは4月のみ契約できます。</source>
        <translation>Sponsors - signed in April only</translation>
    </message>
    <message>
        <source>スポンサー</source>
        <translation>Sponsor</translation>
    </message>
    <message>
        <source>予定表 - 試合 / 行事</source>
        <translation>Schedule - matches / events</translation>
    </message>
    <message>
        <source>今週</source>
        <translation>This week</translation>
    </message>
    <message>
        <source>来週</source>
        <translation>Next week</translation>
    </message>
    <message>
        <source>来々週</source>
        <translation>In 2 weeks</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>年度成績</source>
        <translation>Season history</translation>
    </message>
    <message>
        <source>維持費・誘致費用/年</source>
        <translation>Upkeep and tenant, per season</translation>
    </message>
    <message>
        <source>今期末の見通し</source>
        <translation>Season-end forecast</translation>
    </message>
    <message>
        <source>期末の資金</source>
        <translation>Funds</translation>
    </message>
    <message>
        <source>期末の収支</source>
        <translation>Season balance</translation>
    </message>
</context>
</TS>
