<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>main</name>
    <message>
        <source>Error:
The database is damaged</source>
        <translation>错误：
数据库已损坏</translation>
    </message>
</context>
</TS>
