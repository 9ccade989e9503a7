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
</TS>
