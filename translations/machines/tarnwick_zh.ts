<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Machines</name>
    <message>
        <source>Machines</source>
        <translation>机床</translation>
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
    <message>
        <source>No machines yet.
Tap the + button to add one.</source>
        <translation>还没有机床。
点按 + 按钮即可添加。</translation>
    </message>
</context>
</TS>
