<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>main</name>
    <message>
        <source>Error:
The database is damaged</source>
        <translation>エラー:
データベースが破損しています</translation>
    </message>
</context>
</TS>
