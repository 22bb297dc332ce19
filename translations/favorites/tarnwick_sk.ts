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
    <name>FavoritesPage</name>
    <message>
        <source>My Favorites</source>
        <translation>Moje obľúbené</translation>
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
Meranie: %1</translation>
    </message>
    <message>
        <source>Control: %1</source>
        <translation>Riadiaci systém: %1</translation>
    </message>
    <message>
        <source>Macro call: %1</source>
        <translation>Volanie makra: %1</translation>
    </message>
    <message>
        <source>Delete Favorite</source>
        <translation>Vymazať obľúbenú položku</translation>
    </message>
    <message>
        <source>This favorite holds a value that cannot be used: %1</source>
        <translation>Táto obľúbená položka obsahuje hodnotu, ktorú nemožno použiť: %1</translation>
    </message>
    <message>
        <source>No favorites yet.
To add one, generate a macro call and tap its star button.</source>
        <translation>Zatiaľ žiadne obľúbené položky.
Ak chcete nejakú pridať, vytvorte volanie makra a ťuknite na jeho hviezdičku.</translation>
    </message>
</context>
</TS>
