<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
<context>
    <name>Favorites</name>
    <message>
        <source>Favorites</source>
        <translation>Obľúbené</translation>
    </message>
    <message>
        <source>Keep a macro call with the star button of its page; your favorites are listed here.</source>
        <translation>Volanie makra si uložíte hviezdičkou na jeho stránke; vaše obľúbené sú uvedené tu.</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Raylance</source>
        <translation>Raylance</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Raylance</source>
        <translation>Raylance</translation>
    </message>
</context>
<context>
    <name>Machines</name>
    <message>
        <source>Machines</source>
        <translation>Stroje</translation>
    </message>
</context>
</TS>
