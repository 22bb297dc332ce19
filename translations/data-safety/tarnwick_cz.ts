<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>main</name>
    <message>
        <source>Error:
The database is damaged</source>
        <translation>Chyba:
Databáze je poškozená</translation>
    </message>
</context>
</TS>
