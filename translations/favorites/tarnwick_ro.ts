<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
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
</context>
<context>
    <name>MachinesPage</name>
    <message>
        <source>My Machines</source>
        <translation>Mașinile mele</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Nume: %1</translation>
    </message>
    <message>
        <source>Control: %1</source>
        <translation>Comandă: %1</translation>
    </message>
    <message>
        <source>Nr: %1</source>
        <translation>Nr.: %1</translation>
    </message>
    <message>
        <source>Manufacturer: %1</source>
        <translation>Producător: %1</translation>
    </message>
    <message>
        <source>Location: %1</source>
        <translation>Locație: %1</translation>
    </message>
    <message>
        <source>Delete Machine</source>
        <translation>Ștergere mașină</translation>
    </message>
</context>
<context>
    <name>SwipeDeleteRow</name>
    <message>
        <source>Swipe back to cancel</source>
        <translation>Glisați înapoi pentru a anula</translation>
    </message>
</context>
</TS>
