<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>Machines</name>
    <message>
        <source>Machines</source>
        <translation>機械</translation>
    </message>
</context>
<context>
    <name>MachinesPage</name>
    <message>
        <source>My Machines</source>
        <translation>マイ機械</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>名前: %1</translation>
    </message>
    <message>
        <source>Control: %1</source>
        <translation>制御装置: %1</translation>
    </message>
    <message>
        <source>Nr: %1</source>
        <translation>番号: %1</translation>
    </message>
    <message>
        <source>Manufacturer: %1</source>
        <translation>メーカー: %1</translation>
    </message>
    <message>
        <source>Location: %1</source>
        <translation>設置場所: %1</translation>
    </message>
    <message>
        <source>Delete Machine</source>
        <translation>機械を削除</translation>
    </message>
    <message>
        <source>No machines yet.
Tap the + button to add one.</source>
        <translation>機械はまだありません。
追加するには + ボタンをタップしてください。</translation>
    </message>
</context>
</TS>
