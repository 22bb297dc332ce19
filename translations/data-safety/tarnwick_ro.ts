<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
<context>
    <name>main</name>
    <message>
        <source>Error:
The database is damaged</source>
        <translation>Eroare:
Baza de date este deteriorată</translation>
    </message>
</context>
</TS>
