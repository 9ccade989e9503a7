<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>matches</name>
    <message>
        <source>試合予定なし</source>
        <translation>No match</translation>
    </message>
</context>
</TS>
