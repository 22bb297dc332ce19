<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
    <context>
        <name>TouchProbeCyclePage</name>
        <message>
            <source>Macro call for %1
%2</source>
            <translation>Llamada de macro para %1
%2</translation>
        </message>
        <message>
            <source>measurement</source>
            <translation>medición</translation>
        </message>
        <message>
            <source>workoffset</source>
            <translation>decalaje de origen</translation>
        </message>
        <message>
            <source>Result:</source>
            <translation>Resultado:</translation>
        </message>
        <message>
            <source>There is no macro call for this task.</source>
            <translation>No hay llamada de macro para esta tarea.</translation>
        </message>
    </context>
</TS>
