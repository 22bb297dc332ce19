<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>main</name>
    <message>
        <source>Error:
The database is damaged</source>
        <translation>Ошибка:
База данных повреждена</translation>
    </message>
</context>
</TS>
