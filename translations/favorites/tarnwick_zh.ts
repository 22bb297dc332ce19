<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Favorites</name>
    <message>
        <source>Favorites</source>
        <translation>收藏</translation>
    </message>
    <message>
        <source>Keep a macro call with the star button of its page; your favorites are listed here.</source>
        <translation>用页面上的星形按钮保存宏调用；您的收藏列在这里。</translation>
    </message>
</context>
<context>
    <name>FavoritesPage</name>
    <message>
        <source>My Favorites</source>
        <translation>我的收藏</translation>
    </message>
    <message>
        <source>Tool: %1</source>
        <translation>刀具：%1</translation>
    </message>
    <message>
        <source>Task: %1</source>
        <translation>任务：%1</translation>
    </message>
    <message>
        <source>
Measurement: %1</source>
        <translation>
测量：%1</translation>
    </message>
    <message>
        <source>Control: %1</source>
        <translation>控制系统：%1</translation>
    </message>
    <message>
        <source>Macro call: %1</source>
        <translation>宏调用：%1</translation>
    </message>
    <message>
        <source>Delete Favorite</source>
        <translation>删除收藏</translation>
    </message>
    <message>
        <source>This favorite holds a value that cannot be used: %1</source>
        <translation>此收藏包含无法使用的值：%1</translation>
    </message>
    <message>
        <source>No favorites yet.
To add one, generate a macro call and tap its star button.</source>
        <translation>还没有收藏。
要添加收藏，请生成宏调用并点按其星形按钮。</translation>
    </message>
</context>
</TS>
