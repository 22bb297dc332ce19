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
    <name>HomePage</name>
    <message>
        <source>Raylance</source>
        <translation>Raylance</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Raylance</source>
        <translation>Raylance</translation>
    </message>
</context>
<context>
    <name>Machines</name>
    <message>
        <source>Machines</source>
        <translation>机床</translation>
    </message>
</context>
</TS>
