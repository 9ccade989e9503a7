<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>core</name>
    <message>
        <source>言語の設定を保存できませんでした。<byte value="xd"/>
次に起動したときは元に戻ります。</source>
        <translation>The language setting could not be saved.
It will be as it was at the next start.</translation>
    </message>
    <message>
        <source>普通</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>速い</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>高速</source>
        <translation>Fastest</translation>
    </message>
    <message>
        <source>音の設定を保存できませんでした。<byte value="xd"/>
次に起動したときは元に戻ります。</source>
        <translation>The sound settings could not be saved.
They will be as they were at the next start.</translation>
    </message>
    <message>
        <source>夜中</source>
        <translation>Late night</translation>
    </message>
    <message>
        <source> 朝&#x3000;</source>
        <translation>Dawn</translation>
    </message>
    <message>
        <source>午前</source>
        <translation>Morning</translation>
    </message>
    <message>
        <source>午後</source>
        <translation>Afternoon</translation>
    </message>
    <message>
        <source>夕方</source>
        <translation>Evening</translation>
    </message>
    <message>
        <source> 夜&#x3000;</source>
        <translation>Night</translation>
    </message>
    <message>
        <source>晴れ</source>
        <translation>Sunny</translation>
    </message>
    <message>
        <source>曇り</source>
        <translation>Cloudy</translation>
    </message>
    <message>
        <source>雨天</source>
        <translation>Rain</translation>
    </message>
    <message>
        <source>この速さは選べません</source>
        <translation>This speed cannot be chosen</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>None</translation>
    </message>
    <message>
        <source>スカウト依頼日</source>
        <translation>Scout request</translation>
    </message>
    <message>
        <source>契約更新日</source>
        <translation>Contract renewal</translation>
    </message>
    <message>
        <source>合宿地決定</source>
        <translation>Choose a camp</translation>
    </message>
    <message>
        <source>合宿</source>
        <translation>Training camp</translation>
    </message>
    <message>
        <source>スカウト結果発表</source>
        <translation>Scout results</translation>
    </message>
    <message>
        <source>留学生帰国</source>
        <translation>Student returns</translation>
    </message>
    <message>
        <source>留学生出国</source>
        <translation>Study abroad</translation>
    </message>
    <message>
        <source>%1を払うと資金は%2になります。<byte value="xd"/>
年度末に資金がマイナスだと破産です。</source>
        <translation>Paying %1 leaves %2 in funds.
Funds below zero at the season&apos;s end mean bankruptcy.</translation>
    </message>
    <message>
        <source>メッセージの設定を保存できませんでした。<byte value="xd"/>
次に起動したときは元に戻ります。</source>
        <translation>The message setting could not be saved.
It will be as it was at the next start.</translation>
    </message>
    <message>
        <source>やさしい</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>むずかしい</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>ふつう</source>
        <translation>Normal</translation>
    </message>
</context>
</TS>
