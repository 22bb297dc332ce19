<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>Favorites</name>
    <message>
        <source>Favorites</source>
        <translation>Oblíbené</translation>
    </message>
    <message>
        <source>Keep a macro call with the star button of its page; your favorites are listed here.</source>
        <translation>Volání makra uložíte hvězdičkou na jeho stránce; vaše oblíbené jsou uvedeny zde.</translation>
    </message>
</context>
<context>
    <name>FavoritesPage</name>
    <message>
        <source>My Favorites</source>
        <translation>Moje oblíbené</translation>
    </message>
    <message>
        <source>Tool: %1</source>
        <translation>Nástroj: %1</translation>
    </message>
    <message>
        <source>Task: %1</source>
        <translation>Úloha: %1</translation>
    </message>
    <message>
        <source>
Measurement: %1</source>
        <translation>
Měření: %1</translation>
    </message>
    <message>
        <source>Control: %1</source>
        <translation>Řídicí systém: %1</translation>
    </message>
    <message>
        <source>Macro call: %1</source>
        <translation>Volání makra: %1</translation>
    </message>
    <message>
        <source>Delete Favorite</source>
        <translation>Smazat oblíbenou položku</translation>
    </message>
    <message>
        <source>This favorite holds a value that cannot be used: %1</source>
        <translation>Tato oblíbená položka obsahuje hodnotu, kterou nelze použít: %1</translation>
    </message>
    <message>
        <source>No favorites yet.
To add one, generate a macro call and tap its star button.</source>
        <translation>Zatím žádné oblíbené položky.
Chcete-li nějakou přidat, vytvořte volání makra a klepněte na jeho hvězdičku.</translation>
    </message>
</context>
</TS>
