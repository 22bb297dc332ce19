<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
    <context>
        <name>TouchProbeCyclePage</name>
        <message>
            <source>Macro call for %1
%2</source>
            <translation>Wywołanie makra dla %1
%2</translation>
        </message>
        <message>
            <source>measurement</source>
            <translation>pomiaru</translation>
        </message>
        <message>
            <source>workoffset</source>
            <translation>przesunięcia punktu zerowego</translation>
        </message>
        <message>
            <source>Result:</source>
            <translation>Wynik:</translation>
        </message>
        <message>
            <source>There is no macro call for this task.</source>
            <translation>Dla tego zadania nie ma wywołania makra.</translation>
        </message>
    </context>
</TS>
