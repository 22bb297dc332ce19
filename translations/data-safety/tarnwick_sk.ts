<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
<context>
    <name>main</name>
    <message>
        <source>Error:
The database is damaged</source>
        <translation>Chyba:
Databáza je poškodená</translation>
    </message>
</context>
</TS>
