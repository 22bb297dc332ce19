<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
    <context>
        <name>TouchProbeCyclePage</name>
        <message>
            <source>Macro call for %1
%2</source>
            <translation>Chiamata macro per %1
%2</translation>
        </message>
        <message>
            <source>measurement</source>
            <translation>misurazione</translation>
        </message>
        <message>
            <source>workoffset</source>
            <translation>spostamento dell'origine</translation>
        </message>
        <message>
            <source>Result:</source>
            <translation>Risultato:</translation>
        </message>
        <message>
            <source>There is no macro call for this task.</source>
            <translation>Non esiste una chiamata macro per questo compito.</translation>
        </message>
    </context>
</TS>
