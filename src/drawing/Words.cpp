#include "drawing/Words.h"

#include <algorithm>

namespace velmira::drawing {
namespace {

// clang-format off
constexpr Words kItalian{
    .Code = "it",
    .Families = {"Ora SOLARE VERA LOCALE", "Ora SOLARE MEDIA del FUSO", "Ora ITALICA", "Ora BABILONICA",
                 "Ora TEMPORARIA", "Linee diurne", "Orizzonte", "Linea equinoziale", "Sostilare",
                 "Meridiana: la linea del mezzogiorno vero", "Azimut del Sole",
                 "Almucantarat: altezza del Sole", "Ora SIDERALE"},
    .NoonRising = "Analemma del mezzogiorno medio del fuso, da dicembre a giugno",
    .NoonFalling = "Analemma del mezzogiorno medio del fuso, da giugno a dicembre",
    .Horizon = "orizzonte", .Equinoctial = "equinoziale", .Substyle = "sostilare",
    .NoonRisingLabel = "dic-giu", .NoonFallingLabel = "giu-dic",
    .Signs = {"Ariete", "Toro", "Gemelli", "Cancro", "Leone", "Vergine", "Bilancia", "Scorpione", "Sagittario",
              "Capricorno", "Acquario", "Pesci"},
    .Months = {"GEN", "FEB", "MAR", "APR", "MAG", "GIU", "LUG", "AGO", "SET", "OTT", "NOV", "DIC"},
    .Title = "Meridiana piana, disegnata con Velmira",
    .Place = "Luogo: latitudine {}°, differenza di longitudine dal meridiano del fuso {}°",
    .TableModel = "Sole: l'anno tipico della tabella di Velmira",
    .EphemerisModel = "Sole: le effemeridi dell'anno {}",
    .Plane = "Piano: declinazione {}° (dal sud, positiva verso ovest), inclinazione {}° sull'orizzontale",
    .PlateSize = "Lastra: {} × {} mm; piede dello stilo a {} mm dal bordo sinistro e a {} mm dal bordo inferiore",
    .Style = "Stilo ortogonale: {} mm, perpendicolare al piano nel piede; la sua punta è il nodo",
    .PolarStyle = "Stilo polare: {} mm dal nodo al centro, alto {}° sul piano",
    .PolarParallel = "Stilo polare: parallelo al piano, a {} mm sopra la sostilare",
    .PolarUpright = "Stilo polare: è lo stilo ortogonale, {} mm, perpendicolare al piano",
    .SubstyleAngle = "Sostilare: {}° {}, in senso antiorario",
    .NoSubstyle = "Nessuna sostilare: il piano è parallelo all'equatore",
    .FromVertical = "dalla verticale", .FromNoonLine = "dalla linea meridiana",
    .FromSlope = "dalla linea di massima pendenza",
    .CentreOn = "Centro: x {} mm, y {} mm, sulla lastra",
    .CentreOff = "Centro fuori della lastra: a {} mm dal piede, in direzione {}° {} in senso antiorario "
                 "(x {} mm, y {} mm)",
    .NoCentre = "Nessun centro: il piano è parallelo all'asse terrestre, le linee orarie sono parallele",
    .Frame = "Coordinate in millimetri: origine al piede dello stilo, x verso destra e y verso l'alto guardando "
             "la meridiana",
    .Legend = "Legenda",
    .SheetHeader = "Foglio riga {} di {}, colonna {} di {}: la lastra da {} a {} mm dal bordo sinistro, da {} a {} "
                   "mm dal bordo inferiore; scala 1:1",
    .ScaleBar = "100 mm: controllare la scala di stampa",
    .Overview = "Quadro d'unione dei {} fogli (sovrapposti di {} mm), in scala ridotta",
    .Glue = "incollare",
    .TitleSheet = "Cartiglio",
    .TemplateTitle = "Sagoma dello stilo a grandezza naturale: il triangolo di sostilare, stilo polare e stilo "
                     "ortogonale",
    .TemplateStyle = "stilo ortogonale {} mm", .TemplateSubstyle = "sostilare, dal piede al centro {} mm",
    .TemplatePolar = "stilo polare, dal nodo al centro {} mm", .TemplateAngle = "{}°",
    .TemplateNone = "Nessun triangolo: lo stilo polare è parallelo al piano, {} mm sopra di esso",
    .TemplateUpright = "Nessun triangolo: lo stilo è perpendicolare al piano, {} mm",
    .AnalemmaticTitle = "Meridiana analemmatica, disegnata con Velmira",
    .Ellipse = "Ellisse delle ore: semiasse maggiore {} mm da est a ovest, semiasse minore {} mm da nord a sud",
    .NoonNorth = "Il punto del mezzogiorno è a nord del centro, le ore del mattino a ovest",
    .NoonSouth = "Il punto del mezzogiorno è a sud del centro, le ore del mattino a ovest",
    .DateScale = "Scala delle date sull'asse nord-sud: lo gnomone sta a y {} mm al solstizio di giugno, a y {} mm a quello di dicembre, al centro agli equinozi",
    .TodayPlace = "Oggi, {}: lo gnomone sta a y {} mm",
    .GnomonLeast = "Gnomone verticale: alto almeno {} mm, perché la sua ombra raggiunga ogni punto orario tutto l'anno",
    .GnomonReaches = "Gnomone verticale di {} mm: la sua ombra raggiunge ogni punto orario tutto l'anno (ne bastano {})",
    .GnomonShort = "Gnomone verticale di {} mm: la sua ombra non raggiunge ogni punto orario (servono {} mm); li raggiunge tutti con un semiasse maggiore fino a {} mm",
    .GroundFrame = "Coordinate in millimetri: origine al centro dell'ellisse, x verso est, y verso nord",
    .HourPoints = "Punti orari (x, y in mm):",
    .ScaleMarks = "Scala delle date (y in mm):",
    .ScaleLegend = "Scala delle date: il posto dello gnomone",
    .TodayLegend = "Il posto dello gnomone oggi",
    .CylinderTitle = "Orologio del pastore, disegnato con Velmira",
    .CylinderSize = "Cilindro: circonferenza {} mm (diametro {} mm); la scala, srotolata, scende {} mm sotto lo gnomone",
    .CylinderGnomon = "Gnomone orizzontale di {} mm in cima, sopra la data del giorno: girare il cilindro finché la sua ombra cade verticale, la punta dell'ombra segna l'ora",
    .CylinderDates = "Date lungo la circonferenza dal 1° gennaio (x 0) al 31 dicembre; solstizio di giugno a x {} mm, di dicembre a x {} mm",
    .CylinderFrame = "Coordinate in millimetri: x lungo la circonferenza, y verso il basso dallo gnomone (la lunghezza dell'ombra)",
    .CylinderDatesLegend = "Date",
    .PlanHeader = "Pianta in scala 1:{}; le misure a grandezza naturale sono nel cartiglio",
    .PlanScaleBar = "100 mm: {} m sul terreno",
    .Compass = {"N", "E", "S", "O"},
};

constexpr Words kEnglish{
    .Code = "en",
    .Families = {"Local apparent solar time", "Zone mean time", "Italian hours", "Babylonian hours",
                 "Temporary hours", "Declination lines", "Horizon", "Equinoctial line", "Substyle",
                 "Noon mark: the line of true noon", "Azimuth of the sun",
                 "Almucantars: altitude of the sun", "Sidereal hours"},
    .NoonRising = "Analemma of the zone's mean noon, December to June",
    .NoonFalling = "Analemma of the zone's mean noon, June to December",
    .Horizon = "horizon", .Equinoctial = "equinoctial", .Substyle = "substyle",
    .NoonRisingLabel = "Dec-Jun", .NoonFallingLabel = "Jun-Dec",
    .Signs = {"Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo", "Libra", "Scorpio", "Sagittarius", "Capricorn",
              "Aquarius", "Pisces"},
    .Months = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"},
    .Title = "Planar sundial, drawn with Velmira",
    .Place = "Place: latitude {}°, longitude difference from the zone's meridian {}°",
    .TableModel = "Sun: the typical year of Velmira's table",
    .EphemerisModel = "Sun: the ephemeris for {}",
    .Plane = "Plane: declination {}° (from the south, positive toward the west), inclination {}° from the "
             "horizontal",
    .PlateSize = "Plate: {} × {} mm; the foot of the style {} mm from the left edge and {} mm from the bottom edge",
    .Style = "Orthogonal style: {} mm, at right angles to the plane at the foot; its tip is the nodus",
    .PolarStyle = "Polar style: {} mm from the nodus to the centre, {}° above the plane",
    .PolarParallel = "Polar style: parallel to the plane, {} mm above the substyle",
    .PolarUpright = "Polar style: the orthogonal style itself, {} mm, at right angles to the plane",
    .SubstyleAngle = "Substyle: {}° {}, counterclockwise",
    .NoSubstyle = "No substyle: the plane is parallel to the equator",
    .FromVertical = "from the vertical", .FromNoonLine = "from the noon line",
    .FromSlope = "from the line of greatest slope",
    .CentreOn = "Centre: x {} mm, y {} mm, on the plate",
    .CentreOff = "Centre off the plate: {} mm from the foot, toward {}° {}, counterclockwise (x {} mm, y {} mm)",
    .NoCentre = "No centre: the plane is parallel to the earth's axis, and the hour lines are parallel",
    .Frame = "Coordinates in millimetres: the origin at the foot of the style, x to the right and y upward, facing "
             "the dial",
    .Legend = "Legend",
    .SheetHeader = "Sheet row {} of {}, column {} of {}: the plate from {} to {} mm from its left edge, from {} to {} "
                   "mm from its bottom edge; scale 1:1",
    .ScaleBar = "100 mm: check the print scale",
    .Overview = "How the {} sheets join (overlapping by {} mm), reduced",
    .Glue = "glue",
    .TitleSheet = "Title block",
    .TemplateTitle = "Template of the style at full size: the triangle of substyle, polar style and orthogonal style",
    .TemplateStyle = "orthogonal style {} mm", .TemplateSubstyle = "substyle, foot to centre {} mm",
    .TemplatePolar = "polar style, nodus to centre {} mm", .TemplateAngle = "{}°",
    .TemplateNone = "No triangle: the polar style runs parallel to the plane, {} mm above it",
    .TemplateUpright = "No triangle: the style stands at right angles to the plane, {} mm",
    .AnalemmaticTitle = "Analemmatic sundial, drawn with Velmira",
    .Ellipse = "Hour ellipse: semi-major axis {} mm east to west, semi-minor axis {} mm north to south",
    .NoonNorth = "The noon point lies north of the centre, the morning hours to the west",
    .NoonSouth = "The noon point lies south of the centre, the morning hours to the west",
    .DateScale = "Date scale on the north-south axis: the gnomon stands at y {} mm at the June solstice, at y {} mm at the December one, at the centre at the equinoxes",
    .TodayPlace = "Today, {}: the gnomon stands at y {} mm",
    .GnomonLeast = "Vertical gnomon: at least {} mm tall, for its shadow to reach every hour point all year",
    .GnomonReaches = "Vertical gnomon of {} mm: its shadow reaches every hour point all year ({} would do)",
    .GnomonShort = "Vertical gnomon of {} mm: its shadow falls short of some hour points ({} mm needed); it reaches them all with a semi-major axis up to {} mm",
    .GroundFrame = "Coordinates in millimetres: the origin at the centre of the ellipse, x toward the east, y toward the north",
    .HourPoints = "Hour points (x, y in mm):",
    .ScaleMarks = "Date scale (y in mm):",
    .ScaleLegend = "Date scale: where the gnomon stands",
    .TodayLegend = "Where the gnomon stands today",
    .CylinderTitle = "Shepherd's dial, drawn with Velmira",
    .CylinderSize = "Cylinder: circumference {} mm (diameter {} mm); the scale, unrolled, runs {} mm below the gnomon",
    .CylinderGnomon = "Horizontal gnomon of {} mm at the top, over the day's date: turn the cylinder until its shadow falls straight down; the shadow's tip shows the hour",
    .CylinderDates = "Dates along the circumference from 1 January (x 0) to 31 December; the June solstice at x {} mm, the December one at x {} mm",
    .CylinderFrame = "Coordinates in millimetres: x along the circumference, y downward from the gnomon (the shadow's length)",
    .CylinderDatesLegend = "Dates",
    .PlanHeader = "Plan at a scale of 1:{}; the full-size figures are in the title block",
    .PlanScaleBar = "100 mm: {} m on the ground",
    .Compass = {"N", "E", "S", "W"},
};

constexpr Words kFrench{
    .Code = "fr",
    .Families = {"Temps solaire vrai local", "Temps moyen du fuseau", "Heures italiques", "Heures babyloniques",
                 "Heures temporaires", "Arcs diurnes", "Horizon", "Ligne équinoxiale", "Sous-stylaire",
                 "Méridienne : la ligne du midi vrai", "Azimut du Soleil",
                 "Almucantarats : hauteur du Soleil", "Heures sidérales"},
    .NoonRising = "Analemme du midi moyen du fuseau, de décembre à juin",
    .NoonFalling = "Analemme du midi moyen du fuseau, de juin à décembre",
    .Horizon = "horizon", .Equinoctial = "équinoxiale", .Substyle = "sous-stylaire",
    .NoonRisingLabel = "déc-juin", .NoonFallingLabel = "juin-déc",
    .Signs = {"Bélier", "Taureau", "Gémeaux", "Cancer", "Lion", "Vierge", "Balance", "Scorpion", "Sagittaire",
              "Capricorne", "Verseau", "Poissons"},
    .Months = {"JAN", "FÉV", "MAR", "AVR", "MAI", "JUIN", "JUIL", "AOÛ", "SEP", "OCT", "NOV", "DÉC"},
    .Title = "Cadran solaire plan, dessiné avec Velmira",
    .Place = "Lieu : latitude {}°, différence de longitude avec le méridien du fuseau {}°",
    .TableModel = "Soleil : l'année type de la table de Velmira",
    .EphemerisModel = "Soleil : les éphémérides de {}",
    .Plane = "Plan : déclinaison {}° (depuis le sud, positive vers l'ouest), inclinaison {}° sur l'horizontale",
    .PlateSize = "Plaque : {} × {} mm ; le pied du style à {} mm du bord gauche et à {} mm du bord inférieur",
    .Style = "Style droit : {} mm, perpendiculaire au plan en son pied ; sa pointe est le nodus",
    .PolarStyle = "Style polaire : {} mm du nodus au centre, à {}° au-dessus du plan",
    .PolarParallel = "Style polaire : parallèle au plan, à {} mm au-dessus de la sous-stylaire",
    .PolarUpright = "Style polaire : le style droit lui-même, {} mm, perpendiculaire au plan",
    .SubstyleAngle = "Sous-stylaire : {}° {}, dans le sens antihoraire",
    .NoSubstyle = "Pas de sous-stylaire : le plan est parallèle à l'équateur",
    .FromVertical = "depuis la verticale", .FromNoonLine = "depuis la méridienne",
    .FromSlope = "depuis la ligne de plus grande pente",
    .CentreOn = "Centre : x {} mm, y {} mm, sur la plaque",
    .CentreOff = "Centre hors de la plaque : à {} mm du pied, vers {}° {}, dans le sens antihoraire (x {} mm, "
                 "y {} mm)",
    .NoCentre = "Pas de centre : le plan est parallèle à l'axe de la Terre, les lignes horaires sont parallèles",
    .Frame = "Coordonnées en millimètres : origine au pied du style, x vers la droite et y vers le haut, face au "
             "cadran",
    .Legend = "Légende",
    .SheetHeader = "Feuille rangée {} sur {}, colonne {} sur {} : la plaque de {} à {} mm de son bord gauche, de {} "
                   "à {} mm de son bord inférieur ; échelle 1:1",
    .ScaleBar = "100 mm : vérifier l'échelle d'impression",
    .Overview = "Assemblage des {} feuilles (recouvrement de {} mm), réduit",
    .Glue = "coller",
    .TitleSheet = "Cartouche",
    .TemplateTitle = "Gabarit du style en vraie grandeur : le triangle de la sous-stylaire, du style polaire et du "
                     "style droit",
    .TemplateStyle = "style droit {} mm", .TemplateSubstyle = "sous-stylaire, du pied au centre {} mm",
    .TemplatePolar = "style polaire, du nodus au centre {} mm", .TemplateAngle = "{}°",
    .TemplateNone = "Pas de triangle : le style polaire est parallèle au plan, à {} mm au-dessus",
    .TemplateUpright = "Pas de triangle : le style est perpendiculaire au plan, {} mm",
    .AnalemmaticTitle = "Cadran analemmatique, dessiné avec Velmira",
    .Ellipse = "Ellipse des heures : demi-grand axe {} mm d'est en ouest, demi-petit axe {} mm du nord au sud",
    .NoonNorth = "Le point de midi est au nord du centre, les heures du matin à l'ouest",
    .NoonSouth = "Le point de midi est au sud du centre, les heures du matin à l'ouest",
    .DateScale = "Échelle des dates sur l'axe nord-sud : le gnomon se place à y {} mm au solstice de juin, à y {} mm à celui de décembre, au centre aux équinoxes",
    .TodayPlace = "Aujourd'hui, {} : le gnomon se place à y {} mm",
    .GnomonLeast = "Gnomon vertical : haut d'au moins {} mm, pour que son ombre atteigne chaque point horaire toute l'année",
    .GnomonReaches = "Gnomon vertical de {} mm : son ombre atteint chaque point horaire toute l'année ({} suffiraient)",
    .GnomonShort = "Gnomon vertical de {} mm : son ombre n'atteint pas tous les points horaires (il faut {} mm) ; elle les atteint tous avec un demi-grand axe jusqu'à {} mm",
    .GroundFrame = "Coordonnées en millimètres : origine au centre de l'ellipse, x vers l'est, y vers le nord",
    .HourPoints = "Points horaires (x, y en mm) :",
    .ScaleMarks = "Échelle des dates (y en mm) :",
    .ScaleLegend = "Échelle des dates : la place du gnomon",
    .TodayLegend = "La place du gnomon aujourd'hui",
    .CylinderTitle = "Cadran de berger, dessiné avec Velmira",
    .CylinderSize = "Cylindre : circonférence {} mm (diamètre {} mm) ; l'échelle, déroulée, descend à {} mm sous le gnomon",
    .CylinderGnomon = "Gnomon horizontal de {} mm au sommet, sur la date du jour : tourner le cylindre jusqu'à ce que son ombre tombe verticalement ; la pointe de l'ombre marque l'heure",
    .CylinderDates = "Dates le long de la circonférence du 1er janvier (x 0) au 31 décembre ; solstice de juin à x {} mm, de décembre à x {} mm",
    .CylinderFrame = "Coordonnées en millimètres : x le long de la circonférence, y vers le bas depuis le gnomon (la longueur de l'ombre)",
    .CylinderDatesLegend = "Dates",
    .PlanHeader = "Plan à l'échelle 1:{} ; les cotes en vraie grandeur sont dans le cartouche",
    .PlanScaleBar = "100 mm : {} m sur le terrain",
    .Compass = {"N", "E", "S", "O"},
};

constexpr Words kGerman{
    .Code = "de",
    .Families = {"Wahre Ortszeit", "Mittlere Zonenzeit", "Italische Stunden", "Babylonische Stunden",
                 "Temporalstunden", "Datumslinien", "Horizont", "Äquinoktiallinie", "Substylare",
                 "Mittagslinie: die Linie des wahren Mittags", "Azimut der Sonne",
                 "Almukantarate: Höhe der Sonne", "Sternzeitstunden"},
    .NoonRising = "Analemma des mittleren Zonenmittags, Dezember bis Juni",
    .NoonFalling = "Analemma des mittleren Zonenmittags, Juni bis Dezember",
    .Horizon = "Horizont", .Equinoctial = "Äquinoktiale", .Substyle = "Substylare",
    .NoonRisingLabel = "Dez-Jun", .NoonFallingLabel = "Jun-Dez",
    .Signs = {"Widder", "Stier", "Zwillinge", "Krebs", "Löwe", "Jungfrau", "Waage", "Skorpion", "Schütze",
              "Steinbock", "Wassermann", "Fische"},
    .Months = {"JAN", "FEB", "MÄR", "APR", "MAI", "JUN", "JUL", "AUG", "SEP", "OKT", "NOV", "DEZ"},
    .Title = "Ebene Sonnenuhr, gezeichnet mit Velmira",
    .Place = "Ort: Breite {}°, Längenunterschied zum Zonenmeridian {}°",
    .TableModel = "Sonne: das typische Jahr der Tabelle von Velmira",
    .EphemerisModel = "Sonne: die Ephemeriden für {}",
    .Plane = "Ebene: Deklination {}° (von Süden, positiv nach Westen), Neigung {}° gegen die Waagerechte",
    .PlateSize = "Platte: {} × {} mm; der Fußpunkt des Stabs {} mm vom linken und {} mm vom unteren Rand",
    .Style = "Senkrechter Stab: {} mm, rechtwinklig zur Ebene im Fußpunkt; seine Spitze ist der Nodus",
    .PolarStyle = "Polstab: {} mm vom Nodus zum Zentrum, {}° über der Ebene",
    .PolarParallel = "Polstab: parallel zur Ebene, {} mm über der Substylare",
    .PolarUpright = "Polstab: der senkrechte Stab selbst, {} mm, rechtwinklig zur Ebene",
    .SubstyleAngle = "Substylare: {}° {}, gegen den Uhrzeigersinn",
    .NoSubstyle = "Keine Substylare: die Ebene ist parallel zum Äquator",
    .FromVertical = "von der Senkrechten", .FromNoonLine = "von der Mittagslinie",
    .FromSlope = "von der Falllinie",
    .CentreOn = "Zentrum: x {} mm, y {} mm, auf der Platte",
    .CentreOff = "Zentrum außerhalb der Platte: {} mm vom Fußpunkt, in Richtung {}° {}, gegen den Uhrzeigersinn "
                 "(x {} mm, y {} mm)",
    .NoCentre = "Kein Zentrum: die Ebene ist parallel zur Erdachse, die Stundenlinien sind parallel",
    .Frame = "Koordinaten in Millimetern: Ursprung im Fußpunkt des Stabs, x nach rechts und y nach oben, mit Blick "
             "auf die Sonnenuhr",
    .Legend = "Legende",
    .SheetHeader = "Blatt Reihe {} von {}, Spalte {} von {}: die Platte von {} bis {} mm vom linken Rand, von {} bis "
                   "{} mm vom unteren Rand; Maßstab 1:1",
    .ScaleBar = "100 mm: Druckmaßstab prüfen",
    .Overview = "Wie die {} Blätter aneinanderstoßen (Überlappung {} mm), verkleinert",
    .Glue = "kleben",
    .TitleSheet = "Schriftfeld",
    .TemplateTitle = "Schablone des Stabs in natürlicher Größe: das Dreieck aus Substylare, Polstab und senkrechtem "
                     "Stab",
    .TemplateStyle = "senkrechter Stab {} mm", .TemplateSubstyle = "Substylare, Fußpunkt bis Zentrum {} mm",
    .TemplatePolar = "Polstab, Nodus bis Zentrum {} mm", .TemplateAngle = "{}°",
    .TemplateNone = "Kein Dreieck: der Polstab verläuft parallel zur Ebene, {} mm darüber",
    .TemplateUpright = "Kein Dreieck: der Stab steht rechtwinklig zur Ebene, {} mm",
    .AnalemmaticTitle = "Analemmatische Sonnenuhr, gezeichnet mit Velmira",
    .Ellipse = "Stundenellipse: große Halbachse {} mm von Ost nach West, kleine Halbachse {} mm von Nord nach Süd",
    .NoonNorth = "Der Mittagspunkt liegt nördlich der Mitte, die Vormittagsstunden im Westen",
    .NoonSouth = "Der Mittagspunkt liegt südlich der Mitte, die Vormittagsstunden im Westen",
    .DateScale = "Datumsskala auf der Nord-Süd-Achse: der Schattenwerfer steht bei y {} mm zur Junisonnenwende, bei y {} mm zur Dezembersonnenwende, in der Mitte zu den Tagundnachtgleichen",
    .TodayPlace = "Heute, {}: der Schattenwerfer steht bei y {} mm",
    .GnomonLeast = "Senkrechter Schattenwerfer: mindestens {} mm hoch, damit sein Schatten das ganze Jahr jeden Stundenpunkt erreicht",
    .GnomonReaches = "Senkrechter Schattenwerfer von {} mm: sein Schatten erreicht das ganze Jahr jeden Stundenpunkt ({} genügten)",
    .GnomonShort = "Senkrechter Schattenwerfer von {} mm: sein Schatten erreicht nicht jeden Stundenpunkt (nötig sind {} mm); alle erreicht er bei einer großen Halbachse bis {} mm",
    .GroundFrame = "Koordinaten in Millimetern: Ursprung in der Mitte der Ellipse, x nach Osten, y nach Norden",
    .HourPoints = "Stundenpunkte (x, y in mm):",
    .ScaleMarks = "Datumsskala (y in mm):",
    .ScaleLegend = "Datumsskala: der Standort des Schattenwerfers",
    .TodayLegend = "Der Standort des Schattenwerfers heute",
    .CylinderTitle = "Hirtenuhr, gezeichnet mit Velmira",
    .CylinderSize = "Zylinder: Umfang {} mm (Durchmesser {} mm); die abgewickelte Skala reicht {} mm unter den Schattenwerfer",
    .CylinderGnomon = "Waagerechter Schattenwerfer von {} mm oben, über dem Datum des Tages: den Zylinder drehen, bis sein Schatten senkrecht fällt; die Schattenspitze zeigt die Stunde",
    .CylinderDates = "Daten am Umfang vom 1. Januar (x 0) bis 31. Dezember; Junisonnenwende bei x {} mm, Dezembersonnenwende bei x {} mm",
    .CylinderFrame = "Koordinaten in Millimetern: x am Umfang entlang, y vom Schattenwerfer nach unten (die Schattenlänge)",
    .CylinderDatesLegend = "Daten",
    .PlanHeader = "Plan im Maßstab 1:{}; die Maße in natürlicher Größe stehen im Schriftfeld",
    .PlanScaleBar = "100 mm: {} m auf dem Boden",
    .Compass = {"N", "O", "S", "W"},
};

constexpr Words kSpanish{
    .Code = "es",
    .Families = {"Tiempo solar verdadero local", "Tiempo medio del huso", "Horas itálicas", "Horas babilónicas",
                 "Horas temporarias", "Líneas de fecha", "Horizonte", "Línea equinoccial", "Subestilar",
                 "Meridiana: la línea del mediodía verdadero", "Acimut del Sol",
                 "Almicantarats: altura del Sol", "Horas siderales"},
    .NoonRising = "Analema del mediodía medio del huso, de diciembre a junio",
    .NoonFalling = "Analema del mediodía medio del huso, de junio a diciembre",
    .Horizon = "horizonte", .Equinoctial = "equinoccial", .Substyle = "subestilar",
    .NoonRisingLabel = "dic-jun", .NoonFallingLabel = "jun-dic",
    .Signs = {"Aries", "Tauro", "Géminis", "Cáncer", "Leo", "Virgo", "Libra", "Escorpio", "Sagitario", "Capricornio",
              "Acuario", "Piscis"},
    .Months = {"ENE", "FEB", "MAR", "ABR", "MAY", "JUN", "JUL", "AGO", "SEP", "OCT", "NOV", "DIC"},
    .Title = "Reloj de sol plano, dibujado con Velmira",
    .Place = "Lugar: latitud {}°, diferencia de longitud con el meridiano del huso {}°",
    .TableModel = "Sol: el año típico de la tabla de Velmira",
    .EphemerisModel = "Sol: las efemérides de {}",
    .Plane = "Plano: declinación {}° (desde el sur, positiva hacia el oeste), inclinación {}° sobre la horizontal",
    .PlateSize = "Placa: {} × {} mm; el pie del gnomon a {} mm del borde izquierdo y a {} mm del borde inferior",
    .Style = "Gnomon recto: {} mm, perpendicular al plano en el pie; su punta es el nodo",
    .PolarStyle = "Gnomon polar: {} mm del nodo al centro, a {}° sobre el plano",
    .PolarParallel = "Gnomon polar: paralelo al plano, a {} mm sobre la subestilar",
    .PolarUpright = "Gnomon polar: el mismo gnomon recto, {} mm, perpendicular al plano",
    .SubstyleAngle = "Subestilar: {}° {}, en sentido antihorario",
    .NoSubstyle = "Sin subestilar: el plano es paralelo al ecuador",
    .FromVertical = "desde la vertical", .FromNoonLine = "desde la línea meridiana",
    .FromSlope = "desde la línea de máxima pendiente",
    .CentreOn = "Centro: x {} mm, y {} mm, en la placa",
    .CentreOff = "Centro fuera de la placa: a {} mm del pie, hacia {}° {}, en sentido antihorario (x {} mm, y {} mm)",
    .NoCentre = "Sin centro: el plano es paralelo al eje de la Tierra y las líneas horarias son paralelas",
    .Frame = "Coordenadas en milímetros: origen en el pie del gnomon, x hacia la derecha e y hacia arriba, mirando "
             "el reloj",
    .Legend = "Leyenda",
    .SheetHeader = "Hoja fila {} de {}, columna {} de {}: la placa de {} a {} mm de su borde izquierdo, de {} a {} mm "
                   "de su borde inferior; escala 1:1",
    .ScaleBar = "100 mm: comprobar la escala de impresión",
    .Overview = "Cómo se unen las {} hojas (solapadas {} mm), reducido",
    .Glue = "pegar",
    .TitleSheet = "Cajetín",
    .TemplateTitle = "Plantilla del gnomon a tamaño natural: el triángulo de subestilar, gnomon polar y gnomon recto",
    .TemplateStyle = "gnomon recto {} mm", .TemplateSubstyle = "subestilar, del pie al centro {} mm",
    .TemplatePolar = "gnomon polar, del nodo al centro {} mm", .TemplateAngle = "{}°",
    .TemplateNone = "Sin triángulo: el gnomon polar es paralelo al plano, a {} mm",
    .TemplateUpright = "Sin triángulo: el gnomon es perpendicular al plano, {} mm",
    .AnalemmaticTitle = "Reloj de sol analemático, dibujado con Velmira",
    .Ellipse = "Elipse de las horas: semieje mayor {} mm de este a oeste, semieje menor {} mm de norte a sur",
    .NoonNorth = "El punto del mediodía está al norte del centro, las horas de la mañana al oeste",
    .NoonSouth = "El punto del mediodía está al sur del centro, las horas de la mañana al oeste",
    .DateScale = "Escala de fechas en el eje norte-sur: el gnomon se coloca en y {} mm en el solsticio de junio, en y {} mm en el de diciembre, en el centro en los equinoccios",
    .TodayPlace = "Hoy, {}: el gnomon se coloca en y {} mm",
    .GnomonLeast = "Gnomon vertical: de al menos {} mm de alto, para que su sombra alcance cada punto horario todo el año",
    .GnomonReaches = "Gnomon vertical de {} mm: su sombra alcanza cada punto horario todo el año (bastarían {})",
    .GnomonShort = "Gnomon vertical de {} mm: su sombra no alcanza todos los puntos horarios (hacen falta {} mm); los alcanza todos con un semieje mayor de hasta {} mm",
    .GroundFrame = "Coordenadas en milímetros: origen en el centro de la elipse, x hacia el este, y hacia el norte",
    .HourPoints = "Puntos horarios (x, y en mm):",
    .ScaleMarks = "Escala de fechas (y en mm):",
    .ScaleLegend = "Escala de fechas: el lugar del gnomon",
    .TodayLegend = "El lugar del gnomon hoy",
    .CylinderTitle = "Reloj de pastor, dibujado con Velmira",
    .CylinderSize = "Cilindro: circunferencia {} mm (diámetro {} mm); la escala, desenrollada, baja {} mm bajo el gnomon",
    .CylinderGnomon = "Gnomon horizontal de {} mm en lo alto, sobre la fecha del día: girar el cilindro hasta que su sombra caiga vertical; la punta de la sombra marca la hora",
    .CylinderDates = "Fechas a lo largo de la circunferencia del 1 de enero (x 0) al 31 de diciembre; solsticio de junio en x {} mm, de diciembre en x {} mm",
    .CylinderFrame = "Coordenadas en milímetros: x a lo largo de la circunferencia, y hacia abajo desde el gnomon (la longitud de la sombra)",
    .CylinderDatesLegend = "Fechas",
    .PlanHeader = "Plano a escala 1:{}; las medidas a tamaño natural están en el cajetín",
    .PlanScaleBar = "100 mm: {} m sobre el terreno",
    .Compass = {"N", "E", "S", "O"},
};
// clang-format on

constexpr std::array<const Words*, kLanguages> kAll{&kItalian, &kEnglish, &kFrench, &kGerman, &kSpanish};

// One word of a label, in the language: a sign, a day "DD-MMM" of the
// window's list, or a word of a line.
std::string WordIn(const Words& words, std::string_view part) {
    const Words& it = kItalian;
    for (std::size_t k = 0; k < 12; ++k) {
        if (part == it.Signs[k]) return std::string(words.Signs[k]);
        if (part.size() == 6 && part[2] == '-' && part.substr(3) == it.Months[k])
            return std::string(part.substr(0, 3)) + std::string(words.Months[k]);
    }
    const std::pair<std::string_view, std::string_view> kLines[] = {{it.Horizon, words.Horizon},
                                                                    {it.Equinoctial, words.Equinoctial},
                                                                    {it.Substyle, words.Substyle},
                                                                    {it.NoonRisingLabel, words.NoonRisingLabel},
                                                                    {it.NoonFallingLabel, words.NoonFallingLabel}};
    for (const auto& [italian, word] : kLines) {
        if (part == italian) return std::string(word);
    }
    return std::string(part);
}

}  // namespace

const Words& WordsOf(Language language) { return *kAll.at(static_cast<std::size_t>(language)); }

std::optional<Language> LanguageOf(std::string_view code) {
    for (std::size_t k = 0; k < kAll.size(); ++k) {
        if (kAll[k]->Code == code) return static_cast<Language>(k);
    }
    return std::nullopt;
}

std::string Compose(std::string_view text, std::initializer_list<std::string_view> figures) {
    std::string filled;
    auto next = figures.begin();
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t mark = text.find("{}", at);
        filled.append(text.substr(at, mark - at));
        if (mark == std::string_view::npos) break;
        if (next != figures.end()) filled.append(*next++);
        at = mark + 2;
    }
    return filled;
}

std::string LabelIn(const Words& words, std::string_view label) {
    std::string translated;
    while (true) {
        const std::size_t slash = label.find('/');
        translated += WordIn(words, label.substr(0, slash));
        if (slash == std::string_view::npos) return translated;
        translated += '/';
        label.remove_prefix(slash + 1);
    }
}

}  // namespace velmira::drawing
