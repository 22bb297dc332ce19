<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>ApplicationUI</name>
    <message>
        <source>Drill</source>
        <translation>Сверло</translation>
    </message>
    <message>
        <source>Tap</source>
        <translation>Метчик</translation>
    </message>
    <message>
        <source>Step drill</source>
        <translation>Ступенчатое сверло</translation>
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
        <source>KQ (Type 0)</source>
        <translation>KQ (тип 0)</translation>
    </message>
    <message>
        <source>KQ (Type 1)</source>
        <translation>KQ (тип 1)</translation>
    </message>
    <message>
        <source>KQ-H** (Type 2)</source>
        <translation>KQ-H** (тип 2)</translation>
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
        <source>undefined</source>
        <translation>не определено</translation>
    </message>
    <message>
        <source>Initial measurement</source>
        <translation>Первичное измерение</translation>
    </message>
    <message>
        <source>Initial measurement L</source>
        <translation>Первичное измерение L</translation>
    </message>
    <message>
        <source>Initial measurement R</source>
        <translation>Первичное измерение R</translation>
    </message>
    <message>
        <source>Initial measurement L+R</source>
        <translation>Первичное измерение L+R</translation>
    </message>
    <message>
        <source>Wear measurement</source>
        <translation>Измерение износа</translation>
    </message>
    <message>
        <source>Wear measurement L</source>
        <translation>Измерение износа L</translation>
    </message>
    <message>
        <source>Wear measurement R</source>
        <translation>Измерение износа R</translation>
    </message>
    <message>
        <source>Wear measurement L+R</source>
        <translation>Измерение износа L+R</translation>
    </message>
    <message>
        <source>Breakage detection</source>
        <translation>Контроль поломки</translation>
    </message>
    <message>
        <source>Breakage detection L</source>
        <translation>Контроль поломки L</translation>
    </message>
    <message>
        <source>Breakage detection L+R</source>
        <translation>Контроль поломки L+R</translation>
    </message>
    <message>
        <source>Single point</source>
        <translation>Одна точка</translation>
    </message>
    <message>
        <source>Corner in 2 axes</source>
        <translation>Угол по 2 осям</translation>
    </message>
    <message>
        <source>Corner in 3 axes</source>
        <translation>Угол по 3 осям</translation>
    </message>
    <message>
        <source>Inside diameter</source>
        <translation>Внутренний диаметр</translation>
    </message>
    <message>
        <source>Inside diameter 3 measuring points</source>
        <translation>Внутренний диаметр, 3 точки измерения</translation>
    </message>
    <message>
        <source>Inside diameter with obstacle</source>
        <translation>Внутренний диаметр с препятствием</translation>
    </message>
    <message>
        <source>Outside diameter</source>
        <translation>Наружный диаметр</translation>
    </message>
    <message>
        <source>Outside diameter 3 measuring points</source>
        <translation>Наружный диаметр, 3 точки измерения</translation>
    </message>
    <message>
        <source>Inside width </source>
        <translation>Внутренняя ширина </translation>
    </message>
    <message>
        <source>Inside width with obstacle</source>
        <translation>Внутренняя ширина с препятствием</translation>
    </message>
    <message>
        <source>Outside width</source>
        <translation>Наружная ширина</translation>
    </message>
    <message>
        <source>Calibration in axes X and Y</source>
        <translation>Калибровка по осям X и Y</translation>
    </message>
    <message>
        <source>Calibration in Z-axis</source>
        <translation>Калибровка по оси Z</translation>
    </message>
    <message>
        <source>Protected move</source>
        <translation>Защищённое перемещение</translation>
    </message>
    <message>
        <source>Check of availability of components</source>
        <translation>Проверка наличия деталей</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Не определено</translation>
    </message>
    <message>
        <source>Calibration value X-axis</source>
        <translation>Калибровочное значение, ось X</translation>
    </message>
    <message>
        <source>Calibration value Y-axis</source>
        <translation>Калибровочное значение, ось Y</translation>
    </message>
    <message>
        <source>Eccentricity X-axis</source>
        <translation>Эксцентриситет, ось X</translation>
    </message>
    <message>
        <source>Eccentricity Y-axis</source>
        <translation>Эксцентриситет, ось Y</translation>
    </message>
    <message>
        <source>Calibration value Z-axis</source>
        <translation>Калибровочное значение, ось Z</translation>
    </message>
    <message>
        <source>X-position of the edge in the active WCS</source>
        <translation>Положение кромки по X в активной СК</translation>
    </message>
    <message>
        <source>X-position of the centre point in the active WCS</source>
        <translation>Положение центра по X в активной СК</translation>
    </message>
    <message>
        <source>Y-position of the edge in the active WCS</source>
        <translation>Положение кромки по Y в активной СК</translation>
    </message>
    <message>
        <source>Y-position of the centre point in the active WCS</source>
        <translation>Положение центра по Y в активной СК</translation>
    </message>
    <message>
        <source>Z-position of the edge in the active WCS</source>
        <translation>Положение кромки по Z в активной СК</translation>
    </message>
    <message>
        <source>Z-position of the centre point in the active WCS</source>
        <translation>Положение центра по Z в активной СК</translation>
    </message>
    <message>
        <source>Deviation from the transferred position or from the set value (parameter I) in X</source>
        <translation>Отклонение от переданного положения или от заданного значения (параметр I) по X</translation>
    </message>
    <message>
        <source>Deviation from the transferred position or from the set value (parameter J) in Y</source>
        <translation>Отклонение от переданного положения или от заданного значения (параметр J) по Y</translation>
    </message>
    <message>
        <source>Deviation from the transferred position or from the set value (parameter K) in Z</source>
        <translation>Отклонение от переданного положения или от заданного значения (параметр K) по Z</translation>
    </message>
    <message>
        <source>Diameter of the bore</source>
        <translation>Диаметр отверстия</translation>
    </message>
    <message>
        <source>Diameter of the shaft</source>
        <translation>Диаметр вала</translation>
    </message>
    <message>
        <source>Inside width</source>
        <translation>Внутренняя ширина</translation>
    </message>
    <message>
        <source>Deviation from set width</source>
        <translation>Отклонение от заданной ширины</translation>
    </message>
    <message>
        <source>Deviation from the set diameter</source>
        <translation>Отклонение от заданного диаметра</translation>
    </message>
    <message>
        <source>Component available</source>
        <translation>Деталь в наличии</translation>
    </message>
    <message>
        <source>Component not available</source>
        <translation>Деталь отсутствует</translation>
    </message>
</context>
</TS>
