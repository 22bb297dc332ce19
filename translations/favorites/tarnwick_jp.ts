<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>Favorites</name>
    <message>
        <source>Favorites</source>
        <translation>お気に入り</translation>
    </message>
    <message>
        <source>Keep a macro call with the star button of its page; your favorites are listed here.</source>
        <translation>マクロ呼び出しはそのページの星ボタンで保存できます。お気に入りはここに表示されます。</translation>
    </message>
</context>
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
    <message>
        <source>This favorite holds a value that cannot be used: %1</source>
        <translation>このお気に入りには使用できない値が含まれています: %1</translation>
    </message>
    <message>
        <source>No favorites yet.
To add one, generate a macro call and tap its star button.</source>
        <translation>お気に入りはまだありません。
追加するには、マクロ呼び出しを作成してその星ボタンをタップしてください。</translation>
    </message>
</context>
</TS>
