<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
    <context>
        <name>TouchProbeCyclePage</name>
        <message>
            <source>Macro call for %1
%2</source>
            <translation>Chamada de macro para %1
%2</translation>
        </message>
        <message>
            <source>measurement</source>
            <translation>medição</translation>
        </message>
        <message>
            <source>workoffset</source>
            <translation>deslocamento de origem</translation>
        </message>
        <message>
            <source>Result:</source>
            <translation>Resultado:</translation>
        </message>
        <message>
            <source>There is no macro call for this task.</source>
            <translation>Não existe chamada de macro para esta tarefa.</translation>
        </message>
    </context>
</TS>
