<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Favorites</name>
    <message>
        <source>Favorites</source>
        <translation>Ulubione</translation>
    </message>
    <message>
        <source>Keep a macro call with the star button of its page; your favorites are listed here.</source>
        <translation>Zachowaj wywołanie makra przyciskiem gwiazdki na jego stronie; Twoje ulubione są tutaj.</translation>
    </message>
</context>
<context>
    <name>FavoritesPage</name>
    <message>
        <source>My Favorites</source>
        <translation>Moje ulubione</translation>
    </message>
    <message>
        <source>Tool: %1</source>
        <translation>Narzędzie: %1</translation>
    </message>
    <message>
        <source>Task: %1</source>
        <translation>Zadanie: %1</translation>
    </message>
    <message>
        <source>
Measurement: %1</source>
        <translation>
Pomiar: %1</translation>
    </message>
    <message>
        <source>Control: %1</source>
        <translation>Sterowanie: %1</translation>
    </message>
    <message>
        <source>Macro call: %1</source>
        <translation>Wywołanie makra: %1</translation>
    </message>
    <message>
        <source>Delete Favorite</source>
        <translation>Usuń z ulubionych</translation>
    </message>
    <message>
        <source>This favorite holds a value that cannot be used: %1</source>
        <translation>Ta pozycja ulubionych zawiera wartość, której nie można użyć: %1</translation>
    </message>
    <message>
        <source>No favorites yet.
To add one, generate a macro call and tap its star button.</source>
        <translation>Brak ulubionych.
Aby dodać, wygeneruj wywołanie makra i dotknij jego przycisku gwiazdki.</translation>
    </message>
</context>
</TS>
