<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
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
    <name>ZProbeInputPage</name>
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
        <source>Breakage tolerance L [%1]: </source>
        <translation>Допуск поломки L [%1]: </translation>
    </message>
    <message>
        <source>Temperature compensation [%1]: </source>
        <translation>Температурная компенсация [%1]: </translation>
    </message>
</context>
<context>
    <name>ZProbeMeasurementSelectionPage</name>
    <message>
        <source>Measurement selection</source>
        <translation>Выбор измерения</translation>
    </message>
    <message>
        <source>Ostrel/Ferrin - Tool: %1</source>
        <translation>Ostrel/Ferrin - Инструмент: %1</translation>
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
    <name>ZProbeProductSelectionPage</name>
    <message>
        <source>Product selection</source>
        <translation>Выбор продукта</translation>
    </message>
    <message>
        <source>Please select the product:</source>
        <translation>Выберите продукт:</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Продукты</translation>
    </message>
</context>
<context>
    <name>ZProbeToolSelectionPage</name>
    <message>
        <source>Tool selection</source>
        <translation>Выбор инструмента</translation>
    </message>
    <message>
        <source>Drill</source>
        <translation>Сверло</translation>
    </message>
    <message>
        <source>Tap</source>
        <translation>Метчик</translation>
    </message>
    <message>
        <source>End mill</source>
        <translation>Концевая фреза</translation>
    </message>
    <message>
        <source>Ball nose mill</source>
        <translation>Сферическая фреза</translation>
    </message>
    <message>
        <source>Torus mill</source>
        <translation>Тороидальная фреза</translation>
    </message>
    <message>
        <source>Facing mill 90°</source>
        <translation>Торцевая фреза 90°</translation>
    </message>
    <message>
        <source>Engraving mill</source>
        <translation>Гравировальная фреза</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Калибровка</translation>
    </message>
    <message>
        <source>TC-Reference measurement</source>
        <translation>Опорное измерение TC</translation>
    </message>
    <message>
        <source>TC-Compare measurement</source>
        <translation>Сравнительное измерение TC</translation>
    </message>
    <message>
        <source>Product: %1</source>
        <translation>Продукт: %1</translation>
    </message>
    <message>
        <source>Please select your tool:</source>
        <translation>Выберите инструмент:</translation>
    </message>
    <message>
        <source>Drilling tools</source>
        <translation>Сверлильные инструменты</translation>
    </message>
    <message>
        <source>Milling tools</source>
        <translation>Фрезерные инструменты</translation>
    </message>
    <message>
        <source>Referencing tools</source>
        <translation>Эталонные инструменты</translation>
    </message>
</context>
</TS>
