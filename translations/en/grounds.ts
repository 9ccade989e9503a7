<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>grounds</name>
    <message>
        <source>軽く</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>普通</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>しっかり</source>
        <translation>Thorough</translation>
    </message>
    <message>
        <source>%1つ</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>整備するコートを選んでください</source>
        <translation>Choose the courts to repair</translation>
    </message>
    <message>
        <source>整備できるのはコートだけです</source>
        <translation>Only courts can be repaired</translation>
    </message>
    <message>
        <source>費用が%1かかりますが<byte value="xd"/>
良いですか？</source>
        <translation>This costs %1.
Go ahead?</translation>
    </message>
    <message>
        <source>土地がありません</source>
        <translation>There is no such plot</translation>
    </message>
    <message>
        <source>売り地ではありません</source>
        <translation>This plot is not for sale</translation>
    </message>
    <message>
        <source>土地を購入します。<byte value="xd"/>
費用は%1です。<byte value="xd"/>
よろしいですか？</source>
        <translation>Buy this plot.
It costs %1.
Go ahead?</translation>
    </message>
    <message>
        <source>建て替えられるのはコートとトレーニング室です</source>
        <translation>Only courts and the training room can be rebuilt</translation>
    </message>
    <message>
        <source>建設できない建物です</source>
        <translation>This cannot be built</translation>
    </message>
    <message>
        <source>この土地には建設できません</source>
        <translation>Nothing can be built on this plot</translation>
    </message>
    <message>
        <source>トレーニング機器が必要です</source>
        <translation>Needs the training equipment</translation>
    </message>
    <message>
        <source>照明が必要です</source>
        <translation>Needs the floodlights</translation>
    </message>
    <message>
        <source>工事が始まりました。<byte value="xd"/>
完成は%1週間後です</source>
        <translation>Construction has started.
It will be finished in %1 weeks.</translation>
    </message>
    <message>
        <source>%1の<byte value="xd"/>
工事が終わりました。</source>
        <translation>%1:
construction is finished.</translation>
    </message>
    <message>
        <source>工事終了</source>
        <translation>Construction finished</translation>
    </message>
    <message>
        <source>照明は屋外コートにだけ付けられます</source>
        <translation>Floodlights fit outdoor courts only</translation>
    </message>
    <message>
        <source>建設費 %1</source>
        <translation>Building cost %1</translation>
    </message>
    <message>
        <source>工事 %1週間</source>
        <translation>Takes %1 weeks</translation>
    </message>
    <message>
        <source>%1を<byte value="xd"/>
建設します。<byte value="xd"/>
よろしいですか？</source>
        <translation>Build: %1
Go ahead?</translation>
    </message>
    <message>
        <source>購入した土地には何か建設してください</source>
        <translation>Build something on the land you bought</translation>
    </message>
    <message>
        <source>屋外コート</source>
        <translation>Outdoor court</translation>
    </message>
    <message>
        <source>屋外コート(照明付)</source>
        <translation>Outdoor court (lit)</translation>
    </message>
    <message>
        <source>室内コート</source>
        <translation>Indoor court</translation>
    </message>
    <message>
        <source>事務所</source>
        <translation>Office</translation>
    </message>
    <message>
        <source>トレーニング室</source>
        <translation>Training room</translation>
    </message>
    <message>
        <source>売り地</source>
        <translation>Land for sale</translation>
    </message>
    <message>
        <source>工事中</source>
        <translation>Under construction</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>None</translation>
    </message>
    <message>
        <source>病院</source>
        <translation>Hospital</translation>
    </message>
    <message>
        <source>ショップ</source>
        <translation>Shop</translation>
    </message>
    <message>
        <source>コンビ二</source>
        <translation>Convenience store</translation>
    </message>
    <message>
        <source>マンション</source>
        <translation>Apartments</translation>
    </message>
    <message>
        <source>テニス養成学校</source>
        <translation>Tennis academy</translation>
    </message>
    <message>
        <source>幸運の女神</source>
        <translation>Goddess of Luck</translation>
    </message>
    <message>
        <source>屋外のコートです。雨の日は使えません。</source>
        <translation>An outdoor court. It cannot be used in rain.</translation>
    </message>
    <message>
        <source>屋外のコートです。雨の日は使えません。<byte value="xd"/>
今は夜なので暗くて使えません</source>
        <translation>An outdoor court. It cannot be used in rain.
It is night: too dark to play.</translation>
    </message>
    <message>
        <source>現在雨が降っているのでコートは使えません</source>
        <translation>It is raining, so the court cannot be used.</translation>
    </message>
    <message>
        <source>屋外のコートです。雨の日は使えません。<byte value="xd"/>
照明付き</source>
        <translation>An outdoor court. It cannot be used in rain.
Floodlit.</translation>
    </message>
    <message>
        <source>屋外のコートです。雨の日は使えません。今は夜ですが照明があるため使えます</source>
        <translation>An outdoor court. It cannot be used in rain. It is night, but the floodlights keep it usable.</translation>
    </message>
    <message>
        <source>現在雨が降っているのでコートは使えません<byte value="xd"/>
照明付き</source>
        <translation>It is raining, so the court cannot be used.
Floodlit.</translation>
    </message>
    <message>
        <source>屋内のコートです。夜も雨の日も使えます。</source>
        <translation>An indoor court. Usable at night and in rain.</translation>
    </message>
    <message>
        <source>事務所です。</source>
        <translation>The club&apos;s office.</translation>
    </message>
    <message>
        <source>トレーニング室で特別トレーニングを行うことによって練習効果が上がります。</source>
        <translation>Special training in the training room makes practice more effective.</translation>
    </message>
    <message>
        <source>この土地は現在売り出し中です。</source>
        <translation>This land is for sale.</translation>
    </message>
    <message>
        <source>工事をしています。もうすぐ完成します</source>
        <translation>Under construction. It will be finished soon.</translation>
    </message>
    <message>
        <source>使用可</source>
        <translation>Usable</translation>
    </message>
    <message>
        <source>使用不可</source>
        <translation>Not usable</translation>
    </message>
    <message>
        <source>土地を一つだけ選んでください</source>
        <translation>Choose exactly one plot</translation>
    </message>
    <message>
        <source>維持費 %1/月</source>
        <translation>Upkeep %1/month</translation>
    </message>
    <message>
        <source>テナント誘致</source>
        <translation>New tenant</translation>
    </message>
    <message>
        <source>怪我の直りが早くなる</source>
        <translation>Injuries heal faster</translation>
    </message>
    <message>
        <source>照明などの道具が買える</source>
        <translation>Sells floodlights and other items</translation>
    </message>
    <message>
        <source>疲れがたまりにくくなる</source>
        <translation>Players tire less</translation>
    </message>
    <message>
        <source>入学志望者が増える</source>
        <translation>More applicants to join</translation>
    </message>
    <message>
        <source>入学者のレベル向上<byte value="xd"/>
副収入が得られる</source>
        <translation>Better newcomers
Extra income</translation>
    </message>
    <message>
        <source>？？？？？？<byte value="xd"/>
金の延棒が必要</source>
        <translation>??????
Needs a gold bar</translation>
    </message>
    <message>
        <source>費用&#x3000;%1</source>
        <translation>Cost  %1</translation>
    </message>
    <message>
        <source>効果：%1</source>
        <translation>Effect: %1</translation>
    </message>
    <message>
        <source>誘致できるテナントではありません</source>
        <translation>This tenant cannot be brought in</translation>
    </message>
    <message>
        <source>もうすでに<byte value="xd"/>
テナントがあります</source>
        <translation>This tenant
is already here</translation>
    </message>
    <message>
        <source>誘致は年一回のみです</source>
        <translation>Only one new tenant a year</translation>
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
        <source>金の延棒が必要です。</source>
        <translation>A gold bar is needed.</translation>
    </message>
    <message>
        <source>金の不足</source>
        <translation>No gold bar</translation>
    </message>
    <message>
        <source>やめる</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>よろしいですか？</source>
        <translation>Are you sure?</translation>
    </message>
    <message>
        <source>確認</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>テナントが一杯です<byte value="xd"/>
取り壊すテナントを<byte value="xd"/>
選んでください</source>
        <translation>All tenant places are taken.
Choose the tenant
to pull down.</translation>
    </message>
    <message>
        <source>誘致します。<byte value="xd"/>
よろしいですか？<byte value="xd"/>
誘致は年一回しか<byte value="xd"/>
することができません</source>
        <translation>Bring in this tenant?
Only one tenant
can be brought in a year.</translation>
    </message>
    <message>
        <source>購入の確認</source>
        <translation>Confirm purchase</translation>
    </message>
    <message>
        <source>室内コート</source>
        <comment>sign</comment>
        <translation>INDOOR</translation>
    </message>
    <message>
        <source>事務所</source>
        <comment>sign</comment>
        <translation>Office</translation>
    </message>
    <message>
        <source>売地</source>
        <comment>sign</comment>
        <translation>For sale</translation>
    </message>
    <message>
        <source>工事中</source>
        <comment>sign</comment>
        <translation>Works</translation>
    </message>
    <message>
        <source>病院</source>
        <comment>sign</comment>
        <translation>Hospital</translation>
    </message>
    <message>
        <source>ショップ</source>
        <comment>sign</comment>
        <translation>SHOP</translation>
    </message>
    <message>
        <source>コンビ二</source>
        <comment>sign</comment>
        <translation>Mini Mart</translation>
    </message>
    <message>
        <source>マンション</source>
        <comment>sign</comment>
        <translation>Apts</translation>
    </message>
    <message>
        <source>テニス養成学校</source>
        <comment>sign</comment>
        <translation>Tennis Academy</translation>
    </message>
    <message>
        <source>CHECK</source>
        <comment>stamp over a plot marked for repair</comment>
        <translation>REPAIR</translation>
    </message>
</context>
<context>
    <name>rm::ui::BoughtTochiWin</name>
    <message>
        <source>建設物を選んでください</source>
        <translation>Choose what to build</translation>
    </message>
    <message>
        <source>照明有</source>
        <translation>Floodlights</translation>
    </message>
    <message>
        <source>建設</source>
        <translation>Build</translation>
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
    <name>rm::ui::SeibiWin</name>
    <message>
        <source>整備を行います</source>
        <translation>Court repair</translation>
    </message>
    <message>
        <source>整備するコート</source>
        <translation>Courts to repair</translation>
    </message>
    <message>
        <source>金額</source>
        <translation>Cost</translation>
    </message>
    <message>
        <source>整備</source>
        <translation>Repair</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>rm::ui::SelectTenantPosWIn</name>
    <message>
        <source>テナント選択</source>
        <translation>Choose a tenant place</translation>
    </message>
</context>
<context>
    <name>rm::ui::TennantBuilt</name>
    <message>
        <source>テナント誘致</source>
        <translation>New tenant</translation>
    </message>
    <message>
        <source>誘致</source>
        <translation>Bring in</translation>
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
    <name>rm::ui::TochiInfoWin</name>
    <message>
        <source>土地情報</source>
        <translation>Land information</translation>
    </message>
    <message>
        <source>状態</source>
        <translation>State</translation>
    </message>
    <message>
        <source>状態が悪いコート</source>
        <translation>Worn courts</translation>
    </message>
    <message>
        <source>使用可能コート</source>
        <translation>Usable courts</translation>
    </message>
    <message>
        <source>昼</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>夜</source>
        <translation>Night</translation>
    </message>
    <message>
        <source>土地詳細</source>
        <translation>Land details</translation>
    </message>
</context>
<context>
    <name>rm::ui::TochiWin</name>
    <message>
        <source>土地管理</source>
        <translation>Land management</translation>
    </message>
    <message>
        <source>状態</source>
        <translation>State</translation>
    </message>
    <message>
        <source>整備</source>
        <translation>Repair</translation>
    </message>
    <message>
        <source>工事</source>
        <translation>Rebuild</translation>
    </message>
    <message>
        <source>購入</source>
        <translation>Buy</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>rm::ui::VisualWindow</name>
    <message>
        <source>コート・テナント</source>
        <translation>Courts and tenants</translation>
    </message>
    <message>
        <source>横スクロール</source>
        <translation>Horizontal scroll</translation>
    </message>
    <message>
        <source>縦スクロール</source>
        <translation>Vertical scroll</translation>
    </message>
    <message>
        <source>区画 %1：%2（%3）</source>
        <translation>Plot %1: %2 (%3)</translation>
    </message>
    <message>
        <source>%1、選択中</source>
        <translation>%1, chosen</translation>
    </message>
    <message>
        <source>テナント</source>
        <translation>Tenants</translation>
    </message>
</context>
<context>
    <name>rm::ui::WholeTochiWin</name>
    <message>
        <source>土地情報</source>
        <translation>Land overview</translation>
    </message>
    <message>
        <source>整備</source>
        <translation>Repair</translation>
    </message>
    <message>
        <source>工事</source>
        <translation>Rebuild</translation>
    </message>
    <message>
        <source>購入</source>
        <translation>Buy</translation>
    </message>
    <message>
        <source>テナント</source>
        <translation>Tenants</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>コート状況</source>
        <translation>Courts</translation>
    </message>
    <message>
        <source>晴れ/昼間</source>
        <translation>Dry, day</translation>
    </message>
    <message>
        <source>晴れ/夜</source>
        <translation>Dry, night</translation>
    </message>
    <message>
        <source>雨天時</source>
        <translation>Rain</translation>
    </message>
    <message>
        <source>使えるコート</source>
        <translation>Usable</translation>
    </message>
    <message>
        <source>使えないコート</source>
        <translation>Not usable</translation>
    </message>
    <message>
        <source>テナント%1</source>
        <translation>Tenant %1</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>None</translation>
    </message>
    <message>
        <source>土地の区画</source>
        <translation>Plots of land</translation>
    </message>
</context>
</TS>
