<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>main</name>
    <message>
        <source>Error:
The database is damaged</source>
        <translation>Erro:
A base de dados está danificada</translation>
    </message>
</context>
</TS>
