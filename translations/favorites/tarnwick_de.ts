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
    <name>FavoritesPage</name>
    <message>
        <source>My Favorites</source>
        <translation>Meine Favoriten</translation>
    </message>
    <message>
        <source>Tool: %1</source>
        <translation>Werkzeug: %1</translation>
    </message>
    <message>
        <source>Task: %1</source>
        <translation>Aufgabe: %1</translation>
    </message>
    <message>
        <source>
Measurement: %1</source>
        <translation>
Messung: %1</translation>
    </message>
    <message>
        <source>Control: %1</source>
        <translation>Steuerung: %1</translation>
    </message>
    <message>
        <source>Macro call: %1</source>
        <translation>Makroaufruf: %1</translation>
    </message>
    <message>
        <source>Delete Favorite</source>
        <translation>Favorit löschen</translation>
    </message>
    <message>
        <source>This favorite holds a value that cannot be used: %1</source>
        <translation>Dieser Favorit enthält einen Wert, der nicht verwendet werden kann: %1</translation>
    </message>
    <message>
        <source>No favorites yet.
To add one, generate a macro call and tap its star button.</source>
        <translation>Noch keine Favoriten.
Erzeugen Sie einen Makroaufruf und tippen Sie auf seinen Stern, um ihn hinzuzufügen.</translation>
    </message>
</context>
</TS>
