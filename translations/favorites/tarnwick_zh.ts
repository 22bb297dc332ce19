<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
</context>
<context>
    <name>MachinesPage</name>
    <message>
        <source>My Machines</source>
        <translation>我的机床</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>名称：%1</translation>
    </message>
    <message>
        <source>Control: %1</source>
        <translation>控制系统：%1</translation>
    </message>
    <message>
        <source>Nr: %1</source>
        <translation>编号：%1</translation>
    </message>
    <message>
        <source>Manufacturer: %1</source>
        <translation>制造商：%1</translation>
    </message>
    <message>
        <source>Location: %1</source>
        <translation>位置：%1</translation>
    </message>
    <message>
        <source>Delete Machine</source>
        <translation>删除机床</translation>
    </message>
</context>
<context>
    <name>SwipeDeleteRow</name>
    <message>
        <source>Swipe back to cancel</source>
        <translation>滑回以取消</translation>
    </message>
</context>
</TS>
