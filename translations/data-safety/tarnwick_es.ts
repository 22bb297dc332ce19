<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>main</name>
    <message>
        <source>Error:
The database is damaged</source>
        <translation>Error:
La base de datos está dañada</translation>
    </message>
</context>
</TS>
