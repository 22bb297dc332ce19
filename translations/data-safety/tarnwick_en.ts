<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>main</name>
    <message>
        <source>Error:
The database is damaged</source>
        <translation>Error:
The database is damaged</translation>
    </message>
</context>
</TS>
