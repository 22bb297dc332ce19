<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>FavoritesPage</name>
    <message>
        <source>My Favorites</source>
        <translation>Os meus favoritos</translation>
    </message>
    <message>
        <source>Tool: %1</source>
        <translation>Ferramenta: %1</translation>
    </message>
    <message>
        <source>Task: %1</source>
        <translation>Tarefa: %1</translation>
    </message>
    <message>
        <source>
Measurement: %1</source>
        <translation>
Medição: %1</translation>
    </message>
    <message>
        <source>Control: %1</source>
        <translation>Comando: %1</translation>
    </message>
    <message>
        <source>Macro call: %1</source>
        <translation>Chamada de macro: %1</translation>
    </message>
    <message>
        <source>Delete Favorite</source>
        <translation>Eliminar favorito</translation>
    </message>
</context>
<context>
    <name>MachinesPage</name>
    <message>
        <source>My Machines</source>
        <translation>As minhas máquinas</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Nome: %1</translation>
    </message>
    <message>
        <source>Control: %1</source>
        <translation>Comando: %1</translation>
    </message>
    <message>
        <source>Nr: %1</source>
        <translation>N.º: %1</translation>
    </message>
    <message>
        <source>Manufacturer: %1</source>
        <translation>Fabricante: %1</translation>
    </message>
    <message>
        <source>Location: %1</source>
        <translation>Localização: %1</translation>
    </message>
    <message>
        <source>Delete Machine</source>
        <translation>Eliminar máquina</translation>
    </message>
</context>
<context>
    <name>SwipeDeleteRow</name>
    <message>
        <source>Swipe back to cancel</source>
        <translation>Deslize de volta para cancelar</translation>
    </message>
</context>
</TS>
