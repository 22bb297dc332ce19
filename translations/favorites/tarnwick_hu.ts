<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>Favorites</name>
    <message>
        <source>Favorites</source>
        <translation>Kedvencek</translation>
    </message>
    <message>
        <source>Keep a macro call with the star button of its page; your favorites are listed here.</source>
        <translation>Egy makróhívást az oldala csillag gombjával tarthat meg; kedvencei itt láthatók.</translation>
    </message>
</context>
<context>
    <name>FavoritesPage</name>
    <message>
        <source>My Favorites</source>
        <translation>Kedvenceim</translation>
    </message>
    <message>
        <source>Tool: %1</source>
        <translation>Szerszám: %1</translation>
    </message>
    <message>
        <source>Task: %1</source>
        <translation>Feladat: %1</translation>
    </message>
    <message>
        <source>
Measurement: %1</source>
        <translation>
Mérés: %1</translation>
    </message>
    <message>
        <source>Control: %1</source>
        <translation>Vezérlés: %1</translation>
    </message>
    <message>
        <source>Macro call: %1</source>
        <translation>Makróhívás: %1</translation>
    </message>
    <message>
        <source>Delete Favorite</source>
        <translation>Kedvenc törlése</translation>
    </message>
    <message>
        <source>This favorite holds a value that cannot be used: %1</source>
        <translation>Ez a kedvenc olyan értéket tartalmaz, amely nem használható: %1</translation>
    </message>
    <message>
        <source>No favorites yet.
To add one, generate a macro call and tap its star button.</source>
        <translation>Még nincsenek kedvencek.
Hozzáadáshoz hozzon létre egy makróhívást, és koppintson a csillag gombjára.</translation>
    </message>
</context>
</TS>
