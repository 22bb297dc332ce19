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
    <name>FavoritesPage</name>
    <message>
        <source>My Favorites</source>
        <translation>I miei preferiti</translation>
    </message>
    <message>
        <source>Tool: %1</source>
        <translation>Utensile: %1</translation>
    </message>
    <message>
        <source>Task: %1</source>
        <translation>Compito: %1</translation>
    </message>
    <message>
        <source>
Measurement: %1</source>
        <translation>
Misura: %1</translation>
    </message>
    <message>
        <source>Control: %1</source>
        <translation>Controllo: %1</translation>
    </message>
    <message>
        <source>Macro call: %1</source>
        <translation>Chiamata macro: %1</translation>
    </message>
    <message>
        <source>Delete Favorite</source>
        <translation>Elimina preferito</translation>
    </message>
    <message>
        <source>This favorite holds a value that cannot be used: %1</source>
        <translation>Questo preferito contiene un valore che non può essere usato: %1</translation>
    </message>
    <message>
        <source>No favorites yet.
To add one, generate a macro call and tap its star button.</source>
        <translation>Ancora nessun preferito.
Per aggiungerne uno, generi una chiamata macro e tocchi il suo pulsante a stella.</translation>
    </message>
</context>
</TS>
