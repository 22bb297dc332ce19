<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>main</name>
    <message>
        <source>Error:
The database is damaged</source>
        <translation>Błąd:
Baza danych jest uszkodzona</translation>
    </message>
</context>
</TS>
