<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
<context>
    <name>Favorites</name>
    <message>
        <source>Favorites</source>
        <translation>Favorite</translation>
    </message>
    <message>
        <source>Keep a macro call with the star button of its page; your favorites are listed here.</source>
        <translation>Păstrați un apel de macro cu butonul stea al paginii sale; favoritele dumneavoastră sunt listate aici.</translation>
    </message>
</context>
<context>
    <name>FavoritesPage</name>
    <message>
        <source>My Favorites</source>
        <translation>Favoritele mele</translation>
    </message>
    <message>
        <source>Tool: %1</source>
        <translation>Sculă: %1</translation>
    </message>
    <message>
        <source>Task: %1</source>
        <translation>Sarcină: %1</translation>
    </message>
    <message>
        <source>
Measurement: %1</source>
        <translation>
Măsurare: %1</translation>
    </message>
    <message>
        <source>Control: %1</source>
        <translation>Comandă: %1</translation>
    </message>
    <message>
        <source>Macro call: %1</source>
        <translation>Apel macro: %1</translation>
    </message>
    <message>
        <source>Delete Favorite</source>
        <translation>Ștergere favorit</translation>
    </message>
    <message>
        <source>This favorite holds a value that cannot be used: %1</source>
        <translation>Acest favorit conține o valoare care nu poate fi folosită: %1</translation>
    </message>
    <message>
        <source>No favorites yet.
To add one, generate a macro call and tap its star button.</source>
        <translation>Încă nu există favorite.
Pentru a adăuga unul, generați un apel macro și atingeți butonul stea al acestuia.</translation>
    </message>
</context>
</TS>
