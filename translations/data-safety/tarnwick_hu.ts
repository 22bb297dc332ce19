<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>main</name>
    <message>
        <source>Error:
The database is damaged</source>
        <translation>Hiba:
Az adatbázis sérült</translation>
    </message>
</context>
</TS>
