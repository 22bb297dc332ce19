<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
    <context>
        <name>LaserCyclePage</name>
        <message>
            <source>Macro call for 
%1</source>
            <translation>Llamada de macro para 
%1</translation>
        </message>
        <message>
            <source>Macro call for 
%1, %2</source>
            <translation>Llamada de macro para 
%1, %2</translation>
        </message>
        <message>
            <source>Please enter a correct value into the 'tool offset number length' field</source>
            <translation>Introduzca un valor correcto en el campo 'número de corrector de longitud'</translation>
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
            <translation>Llamada de macro</translation>
        </message>
        <message>
            <source>Favorite removed</source>
            <translation>Favorito eliminado</translation>
        </message>
        <message>
            <source>Favorite saved</source>
            <translation>Favorito guardado</translation>
        </message>
        <message>
            <source>Please select a control first!</source>
            <translation>¡Seleccione primero un control!</translation>
        </message>
        <message>
            <source>There is no macro call for this tool.</source>
            <translation>No hay ninguna llamada de macro para esta herramienta.</translation>
        </message>
        <message>
            <source>Copied to clipboard</source>
            <translation>Copiado al portapapeles</translation>
        </message>
        <message>
            <source>Enter a name:</source>
            <translation>Introduzca un nombre:</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Entry found in database.</source>
            <translation>Entrada encontrada en la base de datos.</translation>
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
            <translation>Opcional: puede introducir sus números de corrector de herramienta:</translation>
        </message>
        <message>
            <source>Please enter your tool offset numbers:</source>
            <translation>Introduzca sus números de corrector de herramienta:</translation>
        </message>
        <message>
            <source>Tool offset numbers:</source>
            <translation>Números de corrector de herramienta:</translation>
        </message>
        <message>
            <source>Tool offset length:</source>
            <translation>Corrector de longitud:</translation>
        </message>
        <message>
            <source>Tool offset radius:</source>
            <translation>Corrector de radio:</translation>
        </message>
    </context>
</TS>
