<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Favorites</name>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Keep a macro call with the star button of its page; your favorites are listed here.</source>
        <translation>Guarde una llamada de macro con el botón de estrella de su página; sus favoritos aparecen aquí.</translation>
    </message>
</context>
<context>
    <name>FavoritesPage</name>
    <message>
        <source>My Favorites</source>
        <translation>Mis favoritos</translation>
    </message>
    <message>
        <source>Tool: %1</source>
        <translation>Herramienta: %1</translation>
    </message>
    <message>
        <source>Task: %1</source>
        <translation>Tarea: %1</translation>
    </message>
    <message>
        <source>
Measurement: %1</source>
        <translation>
Medición: %1</translation>
    </message>
    <message>
        <source>Control: %1</source>
        <translation>Control: %1</translation>
    </message>
    <message>
        <source>Macro call: %1</source>
        <translation>Llamada de macro: %1</translation>
    </message>
    <message>
        <source>Delete Favorite</source>
        <translation>Eliminar favorito</translation>
    </message>
    <message>
        <source>This favorite holds a value that cannot be used: %1</source>
        <translation>Este favorito contiene un valor que no se puede usar: %1</translation>
    </message>
    <message>
        <source>No favorites yet.
To add one, generate a macro call and tap its star button.</source>
        <translation>Todavía no hay favoritos.
Para añadir uno, genere una llamada de macro y toque su botón de estrella.</translation>
    </message>
</context>
</TS>
