<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
    <context>
        <name>ZProbe3DMeasurementSelectionPage</name>
        <message>
            <source>Measurement selection</source>
            <translation>Выбор измерения</translation>
        </message>
        <message>
            <source>Length</source>
            <translation>Длина</translation>
        </message>
        <message>
            <source>Length + Radius</source>
            <translation>Длина + радиус</translation>
        </message>
        <message>
            <source>Please select the measurement:</source>
            <translation>Выберите измерение:</translation>
        </message>
        <message>
            <source>Initial measurement</source>
            <translation>Первичное измерение</translation>
        </message>
        <message>
            <source>Wear measurement</source>
            <translation>Измерение износа</translation>
        </message>
        <message>
            <source>Breakage detection</source>
            <translation>Контроль поломки</translation>
        </message>
    </context>
    <context>
        <name>ZProbe3DInputPage</name>
        <message>
            <source>Input</source>
            <translation>Ввод</translation>
        </message>
        <message>
            <source>Radius [%1]: </source>
            <translation>Радиус [%1]: </translation>
        </message>
        <message>
            <source>Corner radius [%1]: </source>
            <translation>Радиус при вершине [%1]: </translation>
        </message>
        <message>
            <source>Wear tolerance L [%1]: </source>
            <translation>Допуск износа L [%1]: </translation>
        </message>
        <message>
            <source>Wear tolerance R [%1]: </source>
            <translation>Допуск износа R [%1]: </translation>
        </message>
        <message>
            <source>Breakage tolerance L [%1]: </source>
            <translation>Допуск поломки L [%1]: </translation>
        </message>
        <message>
            <source>Breakage tolerance R [%1]: </source>
            <translation>Допуск поломки R [%1]: </translation>
        </message>
        <message>
            <source>Temperature compensation [%1]: </source>
            <translation>Температурная компенсация [%1]: </translation>
        </message>
        <message>
            <source>Axial position for radius calibration [%1]: </source>
            <translation>Осевая позиция для калибровки радиуса [%1]: </translation>
        </message>
    </context>
    <context>
        <name>ToolSettingCyclePageFrame</name>
        <message>
            <source>Macro call for 
%1</source>
            <translation>Вызов макроса для 
%1</translation>
        </message>
        <message>
            <source>Macro call for 
%1, %2</source>
            <translation>Вызов макроса для 
%1, %2</translation>
        </message>
        <message>
            <source>Please enter a correct value into the 'tool offset number length' field</source>
            <translation>Введите правильное значение в поле 'номер коррекции длины'</translation>
        </message>
    </context>
</TS>
