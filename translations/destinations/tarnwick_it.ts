<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Favorites</name>
    <message>
        <source>Favorites</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>Keep a macro call with the star button of its page; your favorites are listed here.</source>
        <translation>Conservi una chiamata macro con il pulsante a stella della sua pagina; i suoi preferiti sono elencati qui.</translation>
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
        <translation>Macchine</translation>
    </message>
</context>
</TS>
