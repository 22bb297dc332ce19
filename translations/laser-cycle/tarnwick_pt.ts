<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
    <context>
        <name>LaserCyclePage</name>
        <message>
            <source>Macro call for 
%1</source>
            <translation>Chamada de macro para 
%1</translation>
        </message>
        <message>
            <source>Macro call for 
%1, %2</source>
            <translation>Chamada de macro para 
%1, %2</translation>
        </message>
        <message>
            <source>Please enter a correct value into the 'tool offset number length' field</source>
            <translation>Introduza um valor correto no campo 'número de corretor de comprimento'</translation>
        </message>
    </context>
    <context>
        <name>FavoritePopup</name>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>CyclePageFrame</name>
        <message>
            <source>Macro call</source>
            <translation>Chamada de macro</translation>
        </message>
        <message>
            <source>Favorite removed</source>
            <translation>Favorito removido</translation>
        </message>
        <message>
            <source>Favorite saved</source>
            <translation>Favorito guardado</translation>
        </message>
        <message>
            <source>Please select a control first!</source>
            <translation>Selecione primeiro um comando!</translation>
        </message>
        <message>
            <source>There is no macro call for this tool.</source>
            <translation>Não existe chamada de macro para esta ferramenta.</translation>
        </message>
        <message>
            <source>Copied to clipboard</source>
            <translation>Copiado para a área de transferência</translation>
        </message>
        <message>
            <source>Enter a name:</source>
            <translation>Introduza um nome:</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>Ok</translation>
        </message>
        <message>
            <source>Entry found in database.</source>
            <translation>Entrada encontrada na base de dados.</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Eliminar</translation>
        </message>
    </context>
    <context>
        <name>ToolOffsetCallEntry</name>
        <message>
            <source>Optional, you can enter your tool offset numbers:</source>
            <translation>Opcional: pode introduzir os seus números de corretor de ferramenta:</translation>
        </message>
        <message>
            <source>Please enter your tool offset numbers:</source>
            <translation>Introduza os seus números de corretor de ferramenta:</translation>
        </message>
        <message>
            <source>Tool offset numbers:</source>
            <translation>Números de corretor de ferramenta:</translation>
        </message>
        <message>
            <source>Tool offset length:</source>
            <translation>Corretor de comprimento:</translation>
        </message>
        <message>
            <source>Tool offset radius:</source>
            <translation>Corretor de raio:</translation>
        </message>
    </context>
</TS>
