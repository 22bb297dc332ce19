<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>main</name>
    <message>
        <source>Error:
The database is damaged</source>
        <translation>Fehler:
Die Datenbank ist beschädigt</translation>
    </message>
</context>
</TS>
