<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Favorites</name>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Keep a macro call with the star button of its page; your favorites are listed here.</source>
        <translation>Behalten Sie einen Makroaufruf mit dem Stern seiner Seite; Ihre Favoriten stehen hier.</translation>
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
        <translation>Maschinen</translation>
    </message>
</context>
</TS>
