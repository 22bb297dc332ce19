<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Favorites</name>
    <message>
        <source>Favorites</source>
        <translation>Favorites</translation>
    </message>
    <message>
        <source>Keep a macro call with the star button of its page; your favorites are listed here.</source>
        <translation>Keep a macro call with the star button of its page; your favorites are listed here.</translation>
    </message>
</context>
<context>
    <name>FavoritesPage</name>
    <message>
        <source>My Favorites</source>
        <translation>My Favorites</translation>
    </message>
    <message>
        <source>Tool: %1</source>
        <translation>Tool: %1</translation>
    </message>
    <message>
        <source>Task: %1</source>
        <translation>Task: %1</translation>
    </message>
    <message>
        <source>
Measurement: %1</source>
        <translation>
Measurement: %1</translation>
    </message>
    <message>
        <source>Control: %1</source>
        <translation>Control: %1</translation>
    </message>
    <message>
        <source>Macro call: %1</source>
        <translation>Macro call: %1</translation>
    </message>
    <message>
        <source>Delete Favorite</source>
        <translation>Delete Favorite</translation>
    </message>
    <message>
        <source>This favorite holds a value that cannot be used: %1</source>
        <translation>This favorite holds a value that cannot be used: %1</translation>
    </message>
    <message>
        <source>No favorites yet.
To add one, generate a macro call and tap its star button.</source>
        <translation>No favorites yet.
To add one, generate a macro call and tap its star button.</translation>
    </message>
</context>
</TS>
