<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>players</name>
    <message>
        <source>報告はありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ポイント&#x3000;%1P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>選手がいません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>この能力は上げられません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ポイントが足りません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1さんと契約します。<byte value="xd"/>
よろしいですか？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1(%2)&#x3000;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1&#x3000;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.%1&#x3000;%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>状態&#x3000;ケガ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>状態&#x3000;健康</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>状態&#x3000;普通</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1歳</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>年齢 %1歳</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>年俸 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>練習させる</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>休ませる</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全選手合計年俸は%1です。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>選手が5人以下です</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>選手を選んでください</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1さんを<byte value="xd"/>
解雇しますか？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>解雇の確認</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1さんの<byte value="xd"/>
ポジションを変更しますか？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>基本練習</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>スタミナ練習</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>パワー練習</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>技術練習</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>敏捷練習</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ショット・ボレー練習</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>発展練習</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全員基本</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全員スタ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全員パワ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全員技術</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全員敏捷</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全員シ・ボ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全員発展</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1番手</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>なし</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>コーチを決めてください</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>コーチ不在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>弱い</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>普通</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>強い</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最強</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>指定しない</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10代</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20代前半</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20代後半</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>契約する選手を選択してください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>選手が20人を超えています。誰か解雇してください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ランクと年齢を選んでください</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最強はLv.5から依頼できます</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>スカウトに依頼しますか？<byte value="xd"/>
費用は%1です。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>依頼内容の確認</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>契約</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未契約</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>契約金の総額は%1です。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1人と契約します。<byte value="xd"/>
よろしいですか？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>誰とも契約しなくて<byte value="xd"/>
いいですか？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ロシア 1億円</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>フランス&#x3000;2億円</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>アメリカ&#x3000;3億円</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>イギリス 5億円</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1&#x3000;年齢&#x3000;%2歳&#x3000;%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>留学先を選んでください</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>留学中の選手がいます</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>留学費%1<byte value="xd"/>
かかりますが良いですか？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>確認</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>今年は留学生を出さなくて<byte value="xd"/>
良いですか？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>留学生が帰ってきましたが、<byte value="xd"/>
チームが20人で一杯です。<byte value="xd"/>
誰か解雇してください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>留学生帰国</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>チームに空きがないので<byte value="xd"/>
留学生は来年の7月まで<byte value="xd"/>
留学を続けます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>留学生が帰ってきました。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>前衛</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>後衛</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>行かない</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高級</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>料金 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>合宿地を選んでください</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>よろしいですか？</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rm::ui::ChRyugaku</name>
    <message>
        <source>留学させる選手を選んでください</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>留学させる</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>留学させない</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rm::ui::CoachList</name>
    <message>
        <source>名前</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>能力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>年俸</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rm::ui::ElectCoach</name>
    <message>
        <source>コーチ選択</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上記のコーチと契約</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>現在のコーチを解約</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rm::ui::GasyuElectWin</name>
    <message>
        <source>合宿地を決めてください</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>決定</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rm::ui::HuriwakeWin</name>
    <message>
        <source>コーチポイントの振り分け</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>基本能力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>試合能力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>選手選択</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>紫はレギュラー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rm::ui::IraiWin</name>
    <message>
        <source>スカウト&#x3000;-&#x3000;条件を指定してください</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ランク</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>年齢</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>費用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>依頼する</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>依頼しない</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rm::ui::PlayerListWindow</name>
    <message>
        <source>選手解雇</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rm::ui::PlayerRows</name>
    <message>
        <source>名前</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>年齢</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>年俸</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>タイプ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ショット/ボレー</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rm::ui::PlayerSetWin</name>
    <message>
        <source>選手情報</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ポジション変更</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>選手出力</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rm::ui::PracMenuWin</name>
    <message>
        <source>練習設定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全
体
練
習</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>個
別
練
習</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>コーチ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>能力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>選択</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名前</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ポジション</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>レギュラー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>年齢</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>練習メニュー</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rm::ui::PrahoukokuWin</name>
    <message>
        <source>練習報告</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>振分け</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>コーチ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>能力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>コーチポイント</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>怪我をした/している選手&#x3000;()内は完治日数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>能力が成長した選手</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rm::ui::SensyuShosaiWin</name>
    <message>
        <source>選手情報</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>紫がレギュラー、%1は練習休み。&#x3000;選手名ダブルクリックで練習休み</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>選手詳細</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>レギュラー設定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全員休み</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>選手一覧</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rm::ui::SensyuWin</name>
    <message>
        <source>選手詳細</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>試合能力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>基本能力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>休ませる</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rm::ui::SkList</name>
    <message>
        <source>状態</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>選手名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>年俸/契約金</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>年齢</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>タイプ</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rm::ui::SkautWIn</name>
    <message>
        <source>上記の選手と契約</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>チームの選手を解雇</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>契約しない</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
