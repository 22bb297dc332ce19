<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>main</name>
    <message>
        <source>Error:
The database is damaged</source>
        <translation>Errore:
Il database è danneggiato</translation>
    </message>
</context>
</TS>
