<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>FavoritesPage</name>
    <message>
        <source>My Favorites</source>
        <translation>マイお気に入り</translation>
    </message>
    <message>
        <source>Tool: %1</source>
        <translation>工具: %1</translation>
    </message>
    <message>
        <source>Task: %1</source>
        <translation>タスク: %1</translation>
    </message>
    <message>
        <source>
Measurement: %1</source>
        <translation>
測定: %1</translation>
    </message>
    <message>
        <source>Control: %1</source>
        <translation>制御装置: %1</translation>
    </message>
    <message>
        <source>Macro call: %1</source>
        <translation>マクロ呼び出し: %1</translation>
    </message>
    <message>
        <source>Delete Favorite</source>
        <translation>お気に入りを削除</translation>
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
</context>
<context>
    <name>SwipeDeleteRow</name>
    <message>
        <source>Swipe back to cancel</source>
        <translation>元に戻すとキャンセルします</translation>
    </message>
</context>
</TS>
