<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>Favorites</name>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Keep a macro call with the star button of its page; your favorites are listed here.</source>
        <translation>Guarde uma chamada de macro com o botão de estrela da sua página; os seus favoritos aparecem aqui.</translation>
    </message>
</context>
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
    <message>
        <source>This favorite holds a value that cannot be used: %1</source>
        <translation>Este favorito contém um valor que não pode ser utilizado: %1</translation>
    </message>
    <message>
        <source>No favorites yet.
To add one, generate a macro call and tap its star button.</source>
        <translation>Ainda não há favoritos.
Para adicionar um, gere uma chamada de macro e toque no respetivo botão de estrela.</translation>
    </message>
</context>
</TS>
