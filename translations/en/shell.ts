<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>rm::ui::BeginForm</name>
    <message>
        <source>Rallymoor！！</source>
        <translation>Rallymoor!!</translation>
    </message>
    <message>
        <source>～はじめる～</source>
        <translation>~ Play ~</translation>
    </message>
    <message>
        <source>～終了する～</source>
        <translation>~ Quit ~</translation>
    </message>
    <message>
        <source>～データを消す～</source>
        <translation>~ Erase data ~</translation>
    </message>
    <message>
        <source>データ%1</source>
        <translation>Slot %1</translation>
    </message>
    <message>
        <source>データ%1を消す</source>
        <translation>Erase slot %1</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Quit</translation>
    </message>
</context>
<context>
    <name>rm::ui::NewGameWin</name>
    <message>
        <source>チーム名・監督名を決めてください。</source>
        <translation>Name your team and its manager.</translation>
    </message>
    <message>
        <source>チーム名</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>監督名</source>
        <translation>Manager</translation>
    </message>
    <message>
        <source>はじめる！</source>
        <translation>Start!</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>難易度</source>
        <translation>Difficulty</translation>
    </message>
    <message>
        <source>Lv.1の年間予算 %1</source>
        <translation>Yearly budget at Lv.1: %1</translation>
    </message>
</context>
<context>
    <name>shell</name>
    <message>
        <source>このデータでいいですか？</source>
        <translation>Play this game?</translation>
    </message>
    <message>
        <source>このデータは読み込めません。</source>
        <translation>This data cannot be read.</translation>
    </message>
</context>
</TS>
